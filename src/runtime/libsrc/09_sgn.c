/* SGN(x): 1, 0 or -1 for positive, zero or negative x, x computed once. */
double SGN(double x)
{
    return (x > 0.0) ? 1.0 : (x < 0.0) ? -1.0 : 0.0;
}
