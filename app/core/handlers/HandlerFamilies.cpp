#include "app/core/handlers/HandlerFamilies.h"

#include "app/core/controller/ControllerRecords.h"
#include "app/core/controller/RequestWorkerHost.h"
#include "app/core/controller/SessionEngines.h"
#include "platform/DesktopPlatform.h"

namespace velmio {

HandlerFamilies::HandlerFamilies(const Parts& p)
    : lifecycle(p.out, {p.loop,
                        p.presenterSwitch,
                        p.timed,
                        p.account,
                        participants,
                        p.colours,
                        p.config,
                        p.records.connections,
                        p.records.applicationSettings,
                        p.records.sessionSettings,
                        p.records.sessionInfo,
                        p.records.welcome,
                        p.engines.driver,
                        p.engines.presenter,
                        p.engines.viewer,
                        p.engines.presenterLink,
                        p.engines.viewerLink,
                        p.engines.viewerWindow,
                        p.worker,
                        p.workerHost,
                        p.platform.monitors(),
                        p.recording}),
      participants(p.out, {p.loop, lifecycle.state(), p.presenterSwitch, p.colours, p.records.sessionInfo,
                           p.records.aero, p.records.applicationSettings, p.engines.curtain, p.engines.desktop,
                           p.engines.driver, p.engines.presenter, p.engines.viewer, p.engines.presenterLink,
                           p.engines.viewerLink, p.engines.viewerWindow, lifecycle, session, remoteControl, content}),
      profileAnswers(p.out, {p.config, p.worker, [&host = p.workerHost] { host.onAccountDataLoaded(); }}),
      session(p.out,
              {p.loop, lifecycle.state(), p.timed, participants.participants(), p.config, p.records.aero,
               p.records.applicationSettings, p.engines.curtain, p.curtainChoices, p.engines.desktop, p.engines.driver,
               p.engines.viewerWindow, p.records.whiteboard, p.recording, lifecycle, participants}),
      remoteControl(p.out, {lifecycle.state(), participants.participants(), participants, p.engines.driver,
                            p.engines.presenter, p.engines.viewer, p.engines.viewerWindow, p.keys}),
      content(p.out,
              {p.loop, lifecycle.state(), participants.participants(), p.colours, p.records.sessionSettings, p.config,
               p.credentials, p.curtainChoices, p.engines.driver, p.engines.presenter, p.engines.viewer,
               p.engines.fileTransfer, p.engines.fileReceive, session, lifecycle, participants}),
      program(p.out, {p.loop, lifecycle.state(), p.records.sessionInfo, p.engines.driver, p.engines.presenter, p.worker,
                      p.workerHost, lifecycle}) {}

} // namespace velmio
