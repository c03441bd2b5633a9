/* ABS(x): the absolute value of x. A function, so that x is computed once
   (a macro would compute RND(1) - .5 twice). */
double ABS(double x)
{
    return (x < 0.0) ? -x : x;
}
