// The display-side query object over the rights precisions: it holds the
// tables it reads. The teachers' display query that it also holds, and what
// it answers, come with the display queries and the matching of an incoming
// pupil; until then it holds the tables only.
#pragma once

#include "database/BaseXi.h"
#include "school/model/TableSco_PrecisionDroit.h"

namespace tessaron {

class TRequetesVisuPrecisionDroit : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuPrecisionDroit, TRequetesVisu)
  TRequetesVisuPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit, TXiClientServeur_* AAutorisationsProfesseur,
                              TXiClientServeur_* AProfesseurs, TXiClientServeur_* ACopiesGroupeUtilisateur,
                              TXiClientServeur_* ACopiesUtilisateur)
      : FPrecisionsDroit(APrecisionsDroit),
        FAutorisationsProfesseur(AAutorisationsProfesseur),
        FProfesseurs(AProfesseurs),
        FCopiesGroupeUtilisateur(ACopiesGroupeUtilisateur),
        FCopiesUtilisateur(ACopiesUtilisateur) {}

  TXiPrecisionDroit* PrecisionsDroit() const { return FPrecisionsDroit; }

 protected:
  ~TRequetesVisuPrecisionDroit() override = default;

  TXiPrecisionDroit* FPrecisionsDroit;
  TXiClientServeur_* FAutorisationsProfesseur;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FCopiesGroupeUtilisateur;
  TXiClientServeur_* FCopiesUtilisateur;
};

}  // namespace tessaron
