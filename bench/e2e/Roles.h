#pragma once
// The processes of the end-to-end benchmark besides the orchestrator. Each is the benchmark
// program started again with --role; each reads commands from stdin (StdinCommands), prints
// key=value lines on stdout and ends when stdin ends.
//   scene:     the screen the presenter shares (SceneWindow), full screen on its display;
//              --kind names it, --scale magnifies a photograph (default 1: its own scale).
//              Prints "ready" once shown (a photograph's with "scale=S shown=WxH pan=XxY");
//              "stats" prints "frames=N" (pictures painted).
//   presenter: the presenter engine on the session driver, sharing its display through the
//              desktop monitor and X11 capture. Prints "session=KEY" once the session
//              exists; "stats" prints "captures=N".
//   viewers:   count - 1 protocol-only viewers (ProtocolViewer), then one viewer engine that
//              decodes into a real viewer window (through MeasuringView). Prints "measuring"
//              when every viewer has pictures and the warm-up is over, "done" after the
//              measured seconds, then "result ..." with updates per second of every viewer
//              and the decoding viewer's change-to-decoded latencies.
//   repaints:  counts the repaints of --window (default: the whole screen) on its display
//              for --seconds (X DAMAGE; the pieces of one repaint, drawn within a few ms,
//              count once) and
//              prints "repaints=N ... per_second=R". With --markers it also counts the new
//              scene stamps (StampMarker) the screen's top-left corner shows, a viewer
//              full screen at 1:1 (" stamps=N stamps_per_second=R stamp_age_ms=M", the
//              median age of a stamp when read). Needs no stdin; bench/two_programs.sh
//              counts a real viewer's updates with it.

#include <QStringList>

namespace velmio::bench {

int runScene(int argc, char** argv, const QStringList& args);
int runPresenter(int argc, char** argv, const QStringList& args);
int runViewers(int argc, char** argv, const QStringList& args);
int runRepaints(const QStringList& args);

} // namespace velmio::bench
