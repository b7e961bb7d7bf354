// The query object over the rights precisions: whether two courses carry the
// same precisions. Precisions are compared only; nothing here enforces a
// right (the services and the logged users' rights do the checking).
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"

namespace tessaron {

class TRequetesPrecisionDroit : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPrecisionDroit, TRequetesXi)
  // The tables of the holders' and targets' kinds, kept as given.
  TRequetesPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit,
                          TXiClientServeur_* ACopiesUtilisateur,
                          TXiClientServeur_* ACopiesGroupeUtilisateur,
                          TXiClientServeur_* AProfesseurs,
                          TXiClientServeur_* AAutorisationsProfesseur, TXiClientServeur_* ACours,
                          TXiClientServeur_* ASalles);

  // Both courses carry as many precisions, and each (right, holder) of the
  // first is found on the second; true for two courses without any.
  bool MemesPrecisionsCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2);

  TXiPrecisionDroit* PrecisionsDroit() const { return FPrecisionsDroit; }

 protected:
  ~TRequetesPrecisionDroit() override = default;

  TXiPrecisionDroit* FPrecisionsDroit;
  TXiClientServeur_* FSalles;
  TXiClientServeur_* FCours;
  TXiClientServeur_* FAutorisationsProfesseur;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FCopiesGroupeUtilisateur;
  TXiClientServeur_* FCopiesUtilisateur;
};

}  // namespace tessaron
