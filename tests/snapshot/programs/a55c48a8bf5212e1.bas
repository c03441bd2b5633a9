REMARK anything
STOP
