# Makes the table of figures and limits from Google Benchmark's results, timed.json and
# counted.json, and from callgrind's dumps, which are in the order of the counted benchmarks.

FILENAME ~ /json$/ { gsub(/[",:]/, " ") }
$1 == "run_name" { name = $2; sub(/\/iterations$/, "", name) }
$1 == "run_name" && FILENAME ~ /counted/ { counted[++runs] = name }
$1 == "run_type" { is_run = $2 == "iteration" }
is_run && $1 == "iterations" { iterations[name] = $2 }
is_run && $1 == "allocations" { allocations[name] = $2 }
is_run && $1 == "peak" { peak[name] = $2 }
# Whatever else the machine does can only add to a time, so the least counts.
is_run && $1 == "cpu_time" && (!(name in time) || $2 < time[name]) { time[name] = $2 }
$1 == "totals:" { name = counted[++dumps]; instructions[name] = $2 / iterations[name] }

function row(what, format, figure, limit) {
  printf "| %-62s | %8s | %8s |%s\n", what, sprintf(format, figure), sprintf(format, limit),
         (figure > limit ? " MISSED" : "")
  if (figure > limit) missed = 1
}

END {
  printf "| %-62s | %8s | %8s |\n", "", "measured", "limit"
  print "|----------------------------------------------------------------|---------:|---------:|"
  row("3000 x 4000 image in colour: time / memcpy", "%.1f", time["Image/colour"] / time["Memcpy"], 7)
  row("  in gray: time / memcpy", "%.1f", time["Image/gray"] / time["Memcpy"], 7)
  row("  in colour: peak heap, MB", "%.1f", peak["Image/colour"] / 1e6, 8)
  row("  in gray: peak heap, MB", "%.1f", peak["Image/gray"] / 1e6, 8)
  row("  in colour and four times as high: peak heap, MB", "%.1f", peak["Image/tall"] / 1e6, 8)
  row("Merged two-point stroke: instructions", "%.0f", instructions["Stroke"], 1000)
  row("  allocations", "%d", allocations["Stroke"], 0)
  per_character = instructions["Text/80"] / 80
  row("Run of 80 downloaded characters: instructions a character", "%.0f", per_character, 100)
  row("  with a substitution table of 11 faces", "%.0f", instructions["Text/table"] / 80, 100)
  row("  in a run of 4,000", "%.0f", instructions["Text/4000"] / 4000, per_character)
  row("  allocations, all three", "%d",
      allocations["Text/80"] + allocations["Text/table"] + allocations["Text/4000"], 0)
  row("1,000 pages: instructions / those of 100 pages", "%.1f",
      instructions["Pages/1000"] / instructions["Pages/100"], 11)
  row("  peak heap, bytes (the limit is that of 100 pages)", "%d", peak["Pages/1000"], peak["Pages/100"])
  exit missed
}
