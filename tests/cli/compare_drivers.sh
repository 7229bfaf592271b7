#!/usr/bin/env bash
# Runs the same commands through two drivers, the native program and the
# WebAssembly one under node, and compares what they answer byte for byte:
# standard output, standard error and the exit status.
#   compare_drivers.sh NATIVE "node build-web/velmorante-cli.js"
# A handful of commands start each program anew, as a user does (with the
# locale from the environment too); the bulk (every window opened and
# arranged in several locales) goes through the batch mode of each.
set -uo pipefail
native=$1
web=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compared=0
differing=0
cldr=0
# Where node's CLDR data and Qt's differ, the drivers differ by exactly that:
# the Swiss group separator is U+2019 in Qt's data, an apostrophe in node's.
known_difference() {  # COMMAND NATIVE_ANSWER WEB_ANSWER
  [[ $1 == *'"de_CH"'* ]] && [ "${2//’/\'}" = "$3" ]
}

report() {  # what differs, briefly
  echo "DIFFERS: $1"
  diff "$2" "$3" | head -n 6 | cut -c1-300
  differing=$((differing + 1))
}

# one command, started anew in each driver; the arguments may begin with
# VAR=VALUE settings of the environment
single() {
  local settings=()
  while [ $# -gt 0 ] && [[ $1 =~ ^[A-Z_]+= ]]; do settings+=("$1"); shift; done
  env -u LC_ALL -u LC_NUMERIC -u LC_MONETARY -u LC_TIME -u LANG "${settings[@]}" "$native" "$@" >"$work/n.out" 2>"$work/n.err"
  echo "status $?" >>"$work/n.err"
  # shellcheck disable=SC2086  # the web driver is "node FILE"
  env -u LC_ALL -u LC_NUMERIC -u LC_MONETARY -u LC_TIME -u LANG "${settings[@]}" $web "$@" >"$work/w.out" 2>"$work/w.err"
  echo "status $?" >>"$work/w.err"
  compared=$((compared + 1))
  if ! cmp -s "$work/n.out" "$work/w.out"; then report "${settings[*]} $*" "$work/n.out" "$work/w.out"
  elif ! cmp -s "$work/n.err" "$work/w.err"; then report "${settings[*]} $* (stderr, status)" "$work/n.err" "$work/w.err"
  fi
}

coil=(frmbobine txtinput=1 txtdiametro=20 txtlunghezza=20 click:cmdcalcola)
single list
single menu
for words in bobine "antenna dipolo" dB "filtro passa" toroide ZZZ "àèé"; do single search $words; done
single search
single run --locale it_IT "${coil[@]}"
single run --locale it_IT "${coil[@]}" dump txtinput=2.5 click:cmdcalcola
single run --locale=en_US "${coil[@]}"
single run --locale xx_YY frmbobine
single run --locale
single run frmnonesiste
single run --locale it_IT frmbobine click:nonesiste
single run --locale it_IT frmbobine pick:
single layout --locale it_IT frmbobine txtinput=1
single layout frmnonesiste
single accessible --locale it_IT "${coil[@]}"
single accessible --locale it_IT frmantennagap txtfrequenza=145
single accessible frmnonesiste
single sweep --locale it_IT frmbobine --vary txtinput=1:30:30 --result lbloutput click:Option1:1 txtdiametro=20 \
  txtlunghezza=20 click:cmdcalcola
single sweep --locale en_US frmbobine --vary txtinput=0.001:1e-300:7 --result lbloutput txtdiametro=20 \
  txtlunghezza=20 click:cmdcalcola
single sweep frmbobine --vary txtinput=1:2 --result lbloutput
# many numbers written in their shortest form (and read back), by each build's own conversions
single sweep --locale it_IT frmbobine --vary txtinput=0.001:12345.678:20000 --result lbloutput txtdiametro=20 \
  txtlunghezza=20 click:cmdcalcola
single nonesiste
# the locale of the environment, as the desktop program takes it
single LANG=it_IT.UTF-8 run "${coil[@]}"
single LC_ALL=en_IN.UTF-8 LANG=it_IT.UTF-8 run "${coil[@]}"
single LC_NUMERIC=fr_FR.UTF-8 LANG=en_US.UTF-8 run "${coil[@]}"
single LANG=xx_YY run "${coil[@]}"
single run "${coil[@]}"
# the default count of decimals follows the locale of LC_MESSAGES, as Qt reads it
quality=(frmfattoreQ txtC=100 txtl=10 txtr=0.2 click:cmdcalcola)
single LC_MESSAGES=ja_JP.UTF-8 LANG=it_IT.UTF-8 run "${quality[@]}"
single LC_MONETARY=ja_JP.UTF-8 LANG=it_IT.UTF-8 run "${quality[@]}"
single LC_ALL=is_IS.UTF-8 LC_MESSAGES=ja_JP.UTF-8 run "${quality[@]}"
single LC_TIME=en_US.UTF-8 LANG=C run "${quality[@]}"

# a reader that goes away early ends both alike (as SIGPIPE does)
big=(sweep frmbobine --vary txtinput=1:30:100000 --result lbloutput txtdiametro=20 txtlunghezza=20 click:cmdcalcola)
"$native" "${big[@]}" | head -c 10 >/dev/null
n=${PIPESTATUS[0]}
# shellcheck disable=SC2086
$web "${big[@]}" 2>"$work/w.err" | head -c 10 >/dev/null
w=${PIPESTATUS[0]}
compared=$((compared + 1))
if [ "$n" != "$w" ] || [ -s "$work/w.err" ]; then
  echo "DIFFERS: a closed pipe ends the native driver with $n, the web one with $w: $(head -c 300 "$work/w.err")"
  differing=$((differing + 1))
fi

# the bulk, one start of each driver
commands="$work/commands"
forms=$("$native" list | cut -f1)
{
  for form in $forms; do
    printf '["layout","--locale","it_IT","%s"]\n' "$form"
    for locale in it_IT en_US de_CH en_IN fr_FR ja_JP is_IS; do
      printf '["run","--locale","%s","%s"]\n' "$locale" "$form"
    done
  done
  for locale in it_IT en_US de_CH en_IN fr_FR ja_JP is_IS; do
    printf '["run","--locale","%s","frmbobine","txtinput=%s","txtdiametro=20","txtlunghezza=20","click:cmdcalcola"]\n' \
      "$locale" 1 "$locale" 1234.5 "$locale" -3 "$locale" 1e9 "$locale" abc
    printf '["sweep","--locale","%s","frmbobine","--vary","txtinput=0.1:1000:400","--result","lbloutput","txtdiametro=20","txtlunghezza=20","click:cmdcalcola"]\n' \
      "$locale"
  done
} >"$commands"
"$native" batch <"$commands" >"$work/n.batch"
# shellcheck disable=SC2086
$web batch <"$commands" >"$work/w.batch"
total=$(wc -l <"$commands")
compared=$((compared + total))
if [ "$(wc -l <"$work/w.batch")" -ne "$total" ]; then
  echo "DIFFERS: the web driver answered $(wc -l <"$work/w.batch") of $total batch commands"
  differing=$((differing + 1))
fi
line=0
while IFS= read -r a <&3 && IFS= read -r b <&4 && IFS= read -r c <&5; do
  line=$((line + 1))
  if [ "$a" != "$b" ] && known_difference "$c" "$a" "$b"; then
    cldr=$((cldr + 1))
  elif [ "$a" != "$b" ]; then
    echo "DIFFERS: $c"
    diff <(printf '%s\n' "$a" | tr ',' '\n') <(printf '%s\n' "$b" | tr ',' '\n') | head -n 6 | cut -c1-300
    differing=$((differing + 1))
  fi
done 3<"$work/n.batch" 4<"$work/w.batch" 5<"$commands"
echo "compared $compared commands: $((compared - differing - cldr)) answered alike, $cldr alike but for the" \
  "known CLDR differences, $differing differently"
[ "$differing" -eq 0 ]
