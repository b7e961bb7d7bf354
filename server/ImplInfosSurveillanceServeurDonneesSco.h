// The school server's monitoring report: the common report, then, when a
// base is loaded, the number of teachers ("NOMBREPROFSCREES") and the
// statistics of the school base's tables ("base"). Main thread only.
#pragma once

#include "server/ImplInfosSurveillanceServeurDonnees.h"

namespace tessaron {

class TBaseXiSco;

class TInfosSurveillanceServeurDonneesSco : public TInfosSurveillanceServeurDonnees {
 public:
  TS_CLASSE(TInfosSurveillanceServeurDonneesSco, TInfosSurveillanceServeurDonnees)
  TInfosSurveillanceServeurDonneesSco() = default;

  // The element "base" of ABase's statistics appended to ANoeud.
  static void AjouterStatistiquesBase(const TNoeudXML& ANoeud, TBaseXiSco& ABase);

 protected:
  void DoAjouterInformations(const TNoeudXML& ANoeud) override;
  void DoAjouterStatistiques(const TNoeudXML& ANoeud) override;
};

}  // namespace tessaron
