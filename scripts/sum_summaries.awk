#!/usr/bin/awk -f
# The summary line of a tocbatch run split into parts: reads the parts' summary lines (the
# last line each part wrote to standard error), one a line, and prints the last of them with
# each number replaced by the sum of the numbers in that place in all of them.
#   tail -qn 1 part*.err | awk -f scripts/sum_summaries.awk
{
    rest = $0
    shape = ""
    n = 0
    while (match(rest, /[0-9]+/)) {
        sum[++n] += substr(rest, RSTART, RLENGTH)
        shape = shape substr(rest, 1, RSTART - 1) "\034"
        rest = substr(rest, RSTART + RLENGTH)
    }
    shape = shape rest
}
END {
    for (i = 1; sub(/\034/, sum[i], shape); i++)
        ;
    print shape
}
