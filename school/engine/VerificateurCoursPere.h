// The check that a father course holds each of its room groups as many times
// as its sons need it at once: at each place of the father and in each half
// of the fortnight, the sons' relations with the group add up, and the
// father must have at least the highest total. The base verifier runs it as
// one of its course rules; the engine refuses to treat a father that fails
// it as homogeneous.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBaseXiSco;

struct TypeOccurences {
  int32_t Pere = 0;     // relations of the father with the group
  int32_t MaxFils = 0;  // the sons' highest total at one place of one half
  friend bool operator==(const TypeOccurences&, const TypeOccurences&) = default;
};

class TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere {
 public:
  explicit TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere(TBaseXiSco* ABase)
      : FBase(ABase) {}

  // True when a room group of the father course ACours (normal status) is
  // short; the message of each short group is appended to AErreurs. A
  // failure while testing is a fault too ("Erreur pathologique. A voir !!").
  bool Tester(uint32_t ACours, std::vector<UString>* AErreurs = nullptr);
  // The repair of what the last Tester found on ACours, ANombreCorrections
  // the attempt (1 the first): the father gains, through the course
  // correction service, copies of its relation with each short group; a
  // later attempt, or a failure, reports and sets AArret (the verifier
  // stops there). The report, one line per group.
  UString Corriger(uint32_t ACours, int32_t ANombreCorrections, bool& AArret);
  // Per room group of the last course tested.
  const std::map<uint32_t, TypeOccurences>& OccurencesGroupes() const { return FOccurencesGroupes; }

 private:
  void Compter(uint32_t ACours);

  TBaseXiSco* FBase;
  std::map<uint32_t, TypeOccurences> FOccurencesGroupes;
};

// The father course ACours fails the check above.
bool CousPereManqueOccurrencesGroupeSalles(TBaseXiSco& ABase, uint32_t ACours);

}  // namespace tessaron
