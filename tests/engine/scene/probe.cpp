/*
 * Describes both probes to the engine and appends each noted hook to the shared journal.
 */
#include "engine/scene/probe.h"

void Probe::Describe(TypeInfo<Probe>& type) {
    type.Fields(MEMBER(Number), MEMBER(Numbers), MEMBER(Friend), MEMBER(Thing));
    type.Handlers(MEMBER(Ping), MEMBER(Count), MEMBER(Meet));
}
REGISTER_COMPONENT(Probe);

void Probe::Note(std::string_view what) {
    journal += fmt::format("{}{}.{}", journal.empty() ? "" : " ", Object().name, what);
    // Called after the entry is written, so whatever it causes is noted later.
    if (during) during(what);
}

void SubProbe::Describe(TypeInfo<SubProbe>& type) {
    type.Inherits<Probe>();
    type.Handlers(MEMBER(Ping));
}
REGISTER_COMPONENT(SubProbe);
