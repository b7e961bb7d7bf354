// The digital workspace's reply to an export of the base: an XML document
// whose sections, one per kind of person, pair a person's login of this
// server ("IdMalvero") with its single-sign-on login ("IdCas"). The reply is
// outside input: it is parsed from the bytes received, without DTD, and its
// containers and elements are matched by local name and by the URI their
// prefix is bound to, which must be the configured one. Each login written
// goes through the kind's service, which refuses a login another person of
// the kind holds. Used by the workspace-reply service and its fuzz target.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBaseXiSco;

// What one section did: pairs applied, skipped (an attribute missing, or no
// person of that login) and refused (the kind's service refused the login).
struct TBilanSectionENT {
  UString Section;  // the container's local name
  bool Presente = false;
  // The kind's service does not set single-sign-on logins: nothing changed.
  bool NonServie = false;
  int Appliques = 0;
  int Ignores = 0;
  int Refuses = 0;
};

struct TBilanReponseENT {
  // Empty when the reply was read; otherwise why nothing was changed.
  UString Refus;
  // A section that failed outside its pairs: the later ones were not read.
  UString Interruption;
  std::vector<TBilanSectionENT> Sections;
  // The journal's lines: counts and reasons, never a login or identifier.
  std::vector<UString> Lignes() const;
};

// Reads AReponse and sets the single-sign-on logins it pairs, in the order
// of the kinds (teachers, pupils, parents, masters, inspectors, staff).
// AEspaceDeNoms empty, a reply that does not parse or whose document element
// is not of that namespace: nothing changed. System exceptions only are
// caught (per pair, then per section); the sections before a failure keep
// their changes. Main thread only.
TBilanReponseENT AppliquerReponseENT(TBaseXiSco* ABase, std::span<const uint8_t> AReponse,
                                     UStringView AEspaceDeNoms);

// The namespace URI of the reply, value "EspaceDeNomsReponseENT" of the key
// store's Software\Tessaron\Serveur; empty when not configured.
UString EspaceDeNomsReponseENT();

}  // namespace tessaron
