/* GwData_ fills this table and READ walks it by GwDatAt_; the null start lets realloc make the
   first block. */
struct GwDatum_ { char *text; long line; int quoted; };
struct GwDatum_ *GwDat_ = 0;
long GwDatCount_ = 0, GwDatRoom_ = 0, GwDatAt_ = 0;
void GwData_();
char *GwRead_();
double GwReadNum_();
void GwRestore_();
