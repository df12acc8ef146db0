#!/bin/sh
# Times and peak memory of `mirax-cli convert` on a generated sheet of ROWS rows by 4
# columns, tab format -> tab format and semicolon CSV -> tab format, next to pandas.read_csv
# of the same CSV in the same run. Usage: bench/cli_convert.sh [BUILD_DIR] [ROWS]
set -eu
build=${1:-build}
rows=${2:-1000000}
cli="$build/src/cli/mirax-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$rows" <<'PY'
import random, sys
work, rows = sys.argv[1], int(sys.argv[2])
random.seed(1)
data = [[round(random.uniform(-1000, 1000), 4) for _ in range(4)] for _ in range(rows)]
def g(v):
    return "%g" % v
with open(f"{work}/big.mrx", "w", newline="") as f:
    f.write("Duży arkusz\r\n")
    f.write("".join(f"k{c}\t" for c in range(1, 5)) + "\r\n")
    f.write("\t" * 4 + "\r\n")
    f.write("####.####\t" * 4 + "\r\n")
    for row in data:
        f.write("".join(g(v) + "\t" for v in row) + "\r\n")
    f.write("$\r\n1\t2\t3\t4\t\r\n" + "0\t0\t0\t0\t\r\n" * 6 + "$\r\n")
with open(f"{work}/big.csv", "w", newline="") as f:
    for row in data:
        f.write(";".join(f"{v:.4f}" for v in row) + "\r\n")
PY
ls -l "$work"

measure() {  # label, command...
    label=$1
    shift
    /usr/bin/time -v "$@" 2> "$work/time.txt" > /dev/null
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    sys=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    echo "$label: wall $wall, user $user s, sys $sys s, peak $((peak / 1024)) MB"
}

measure "mirax-cli convert tab -> tab" "$cli" convert "$work/big.mrx" "$work/out1.mrx"
measure "mirax-cli convert csv -> tab" "$cli" convert "$work/big.csv" "$work/out2.mrx" \
    --data "1,1,4,$rows"
measure "pandas.read_csv of the same csv" /usr/bin/python3 -c \
    "import pandas, sys; pandas.read_csv(sys.argv[1], sep=';', header=None)" "$work/big.csv"
measure "pandas read_csv + to_csv (tab)" /usr/bin/python3 -c \
    "import pandas, sys; pandas.read_csv(sys.argv[1], sep=';', header=None).to_csv(sys.argv[2], sep='\t')" \
    "$work/big.csv" "$work/pandas.tsv"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
cmp -s "$work/out1.mrx" "$work/big.mrx" && echo "tab -> tab output equals its input" || true
