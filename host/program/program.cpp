/*
 * Runs the command line: it parses the arguments, then either shows the settings dialog or plays a
 * job into an output file. RunProgram turns each outcome into an exit status, and errors from the
 * work arrive as exceptions that it prints as one line. PrintJob does a job's work in a fixed
 * order, with the inputs read and checked before the output is opened, and the commit last.
 * ProgressLine shares the error stream with those messages.
 */
#include "program/program.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <optional>

#include <CLI/CLI.hpp>

#include "job/files.h"
#include "job/job_player.h"
#include "job/registry_file.h"
#include "program/module.h"
#include "program/output_file.h"
#include "program/settings_dialog.h"
#include "program/system.h"

namespace voxprint {
namespace {

// A line that counts the pages once the job has taken a while, and is wiped at the end.
class ProgressLine {
 public:
  explicit ProgressLine(std::ostream& terminal) : m_Terminal(terminal) {}
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() {
    // Spaces cover the text, and the second return puts the cursor back at the start. A width of 0
    // means that nothing was shown.
    if (m_nWidth != 0) m_Terminal << '\r' << std::string(m_nWidth, ' ') << '\r' << std::flush;
  }

  void Show(size_t pagesDone, size_t pageCount) {
    // The first text is due 100 ms after construction, so a shorter job shows none, and later ones
    // come at least 100 ms apart.
    if (Clock::now() < m_Due) return;
    m_Due = Clock::now() + kInterval;
    const std::string text =
        "Page " + std::to_string(pagesDone) + " of " + std::to_string(pageCount);
    m_nWidth = text.size();
    m_Terminal << '\r' << text << std::flush;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{100};

  std::ostream& m_Terminal;
  Clock::time_point m_Due = Clock::now() + kInterval;
  size_t m_nWidth = 0;
};

// CLI11 would show every argument as optional, while a job needs both and the dialog neither,
// and would note beside each option those that it excludes, which the usage shows already.
class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string name) const override {
    return "Usage: " + name + " JOB.json -o OUT.prn\n       " + name +
           " --settings [--language CODE]\n";
  }
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = option->get_type_name().empty() ? "" : " " + option->get_type_name();
    for (const CLI::Option* needed : option->get_needs()) opts += " Needs: " + needed->get_name();
    return opts;
  }
};

void PrintJob(const std::string& jobName, const std::string& outputName, const Progress& progress) {
  const std::filesystem::path jobFile = PathFromUtf8(jobName);
  // The job file and the registry file are read before the output is opened, so an error in either
  // creates no temporary file.
  JsonDocument document(jobFile);
  const std::optional<std::filesystem::path> registryFile = RegistryFile();
  if (registryFile) CheckRegistryFile(*registryFile);
  // Declared before `pdl` and so destroyed after it: the library is still loaded when the object
  // is destroyed.
  const Module module;
  const auto pdl = module.Create<CApiPDL>(kPdlClassName);
  // A null object is reported as "out of memory" by the handler in RunProgram.
  if (!pdl) throw std::bad_alloc();

  OutputFile output(outputName);
  output.KeepApartFrom(jobFile, "the job file");
  if (registryFile) output.KeepApartFrom(*registryFile, "the registry file");
  // Refused before the module has ended the job, which would count its pages in the log.
  document.CheckEachFileRead([&](const std::filesystem::path& file) {
    output.KeepApartFrom(file, Excerpt(PathToUtf8(file)) + ", which the job reads");
  });
  PlayJob(document.Root(), *pdl, output, progress);
  // Reached only when PlayJob has not thrown. Otherwise `output` is destroyed uncommitted and an
  // earlier file stays.
  output.Commit();
}

}  // namespace

ExitStatus RunProgram(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors,
                      bool showProgress) {
  std::string jobName;
  std::string outputName;
  // The language of the dialog when --language is not given.
  auto language = static_cast<uint16_t>(Language::English);
  CLI::App app("Plays a job file through the Voxmod module and writes the bytes for the printer.",
               "voxprint");
  app.allow_windows_style_options(false);  // A path may begin with a slash.
  app.formatter(std::make_shared<UsageFormatter>());
  // An argument that the line quotes is shown by its two ends, as in every other error line.
  app.failure_message([](const CLI::App* program, const CLI::Error& error) {
    const CLI::Error excerpt(error.get_name(), Excerpt(error.what()), error.get_exit_code());
    return CLI::FailureMessage::simple(program, excerpt);
  });
  CLI::Option* job =
      app.add_option("JOB.json", jobName, "The settings and drawing calls; see docs/job-file.md")
          ->type_name("");
  CLI::Option* output =
      app.add_option("-o,--output", outputName, "Where the job goes; - is standard output")
          ->type_name("OUT.prn");
  CLI::Option* settings =
      app.add_flag("--settings")
          ->description("Show the settings dialog and print its switches (Windows)")
          ->excludes(job, output);
  app.add_option("--language", language, "The dialog's language code: 9 English, 17 Japanese, ...")
      ->type_name("CODE")
      ->needs(settings);
  app.footer(
      "On Linux, the module reads its registry values from the file that VOXMOD_REGISTRY names,\n"
      "and writes the page-count log below the folder that VOXMOD_SYSTEM_DIR names; see\n"
      "docs/registry.md. voxprint refuses a registry file that the module could not read whole.\n"
      "\n"
      "Exit status: 0 when the job is in OUT.prn; 1 when a file could not be used, in which\n"
      "case an earlier OUT.prn is left as it was; 2 for wrong arguments.");
  try {
    std::ranges::reverse(arguments);  // CLI11 takes them from the back.
    app.parse(arguments);
    // CLI11's own required() would also demand these two with --settings, so they are tested by
    // hand. The exception joins the parse errors below.
    for (const CLI::Option* option : {job, output}) {
      if (option->empty() && settings->empty()) throw CLI::RequiredError(option->get_name());
    }
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0, and so counts as Done.
    return app.exit(error, out, errors) == 0 ? ExitStatus::Done : ExitStatus::WrongArguments;
  }

  try {
    if (!settings->empty()) {
      ShowSettingsDialog(language, out);
      return ExitStatus::Done;
    }
    // It lives inside the try block, so its destructor wipes the line before a handler below
    // prints an error in that place.
    ProgressLine line(errors);
    PrintJob(jobName, outputName, [&](size_t pagesDone, size_t pageCount) {
      // Without a terminal Show is not called, the width stays 0 and the destructor writes
      // nothing.
      if (showProgress) line.Show(pagesDone, pageCount);
    });
    return ExitStatus::Done;
  } catch (const JobError& error) {
    errors << "voxprint: " << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    errors << "voxprint: " << JobError(Excerpt(jobName), "out of memory").what() << '\n';
  } catch (const std::exception& error) {
    errors << "voxprint: " << JobError(Excerpt(jobName), error.what()).what() << '\n';
  }
  return ExitStatus::JobFailed;
}

}  // namespace voxprint
