#pragma once

#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/sequences/sequential_controller.h"
#include "foundation/error_report.h"

namespace plexo::app {

/// A step of start-up, with the ways in which all of them tell of trouble.
template <class... Param>
class StartupController : public SequentialController<Param...> {
protected:
    /// Returns the whole message.
    std::string Report(std::string_view problem) {
        const std::string message = fmt::format("INIT_APP: Error initializing the app, {}", problem);
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError, message});
        return message;
    }

    /// Reports the problem with the error, opens the general error popup and stops start-up.
    void Fail(std::string_view problem, const ResponseErrorVo& error) {
        Report(fmt::format("{}: {}", problem, error.ToString()));
        _systemPopups->OpenPopup(GeneralErrorPopup(*_popUps));
        this->ErrorHandler(error);
    }

    Inject<ISystemPopupModel> _systemPopups;
    Inject<PopUpConfiguration> _popUps;

private:
    Inject<DoAnErrorReportSignal> _report;
};

}  // namespace plexo::app
