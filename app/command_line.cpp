#include "command_line.h"

#include <string_view>

namespace carrierstats {

namespace {

// Japanese and English, as the line about a missing display: no translation
// is loaded this early, and a terminal may belong to a reader of either.
constexpr char kUsage[] =
    "使い方: carrierstats [--help | --version]\n"
    "半導体のキャリア統計を学ぶデスクトップ教材です。材料、温度とフェルミ準位を入れて「計算」を押すと、\n"
    "フェルミ・ディラック分布、状態密度、電子と正孔の密度分布を描きます。不純物半導体のページは、\n"
    "ドナーとアクセプタから中性条件を満たすフェルミ準位を求めます。\n"
    "  --help     この説明を表示して終わります\n"
    "  --version  バージョンを表示して終わります\n"
    "自分の材料は ~/.config/carrierstats/carrierstats.conf に保存されます。\n"
    "ウィンドウなしで計算するには carrierstats-replay を使います (man carrierstats-replay)。\n"
    "\n"
    "Usage: carrierstats [--help | --version]\n"
    "A desktop teaching tool for the carrier statistics of semiconductors. Pick a material, type a\n"
    "temperature and a Fermi level and press 計算 (compute) to draw the Fermi-Dirac distribution, the\n"
    "density of states and the electron and hole concentration distributions. The impurity page\n"
    "finds the Fermi level at which a doped crystal is neutral.\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "Your own materials are kept in ~/.config/carrierstats/carrierstats.conf.\n"
    "To compute without a window, use carrierstats-replay (man carrierstats-replay).\n";

bool isHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
  if (argc < 2) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (isHelp(argument) || argument == "--version") continue;
    err << "carrierstats: 知らない引数です / unknown argument: " << argument
        << "\n(carrierstats --help で使い方を表示します / carrierstats --help shows the usage)\n";
    return 2;
  }
  // The first option decides, as `--help` decides in most programs.
  if (isHelp(argv[1]))
    out << kUsage;
  else
    out << "carrierstats " CARRIERSTATS_VERSION "\n";
  return 0;
}

}  // namespace carrierstats
