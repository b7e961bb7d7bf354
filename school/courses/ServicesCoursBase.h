// The course services of a school base, created in one place: the writer of
// courses, the services of the tables it cascades to (labels, substitutes'
// links, maintained council courses, resources' marks, replacement
// requests), the violations and the engine's settings, the cancellations,
// the direct services the clients call (courses, placement, resources) and
// the server-internal facades (courses, history, group naming). Each
// service registers its proxies on the list while it is built; the order
// is that of the base's service container. Main thread only.
#pragma once

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
class TNetBase;

// Creates them on AListe (not owned; it holds them) for ABaseXi and its
// stored base ANetBase (null for a base without one). A failure of one
// construction propagates; the services already made stay on the list.
void CreerServicesCoursBase(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi, TNetBase* ANetBase);

}  // namespace tessaron
