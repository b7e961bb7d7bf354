// The display-side query object over the rights precisions: it holds the
// tables it reads and the teachers' display query; what it answers comes
// later.
#pragma once

#include "database/BaseXi.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"

namespace tessaron {

// A forward declaration is enough, as the class is used here just through a pointer.
class TRequetesVisuProfesseur;

// Stores pointers and hands two of them back; it neither tests nor frees them. Four constructor
// arguments in a row share the type TXiClientServeur_*, so the compiler does not notice two of
// them swapped: callers must keep the order.
class TRequetesVisuPrecisionDroit : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuPrecisionDroit, TRequetesVisu)
  TRequetesVisuPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit,
                              TXiClientServeur_* ACopiesUtilisateur,
                              TXiClientServeur_* ACopiesGroupeUtilisateur,
                              TXiClientServeur_* AProfesseurs,
                              TXiClientServeur_* AAutorisationsProfesseur,
                              TRequetesVisuProfesseur* AVisuProfesseur = nullptr)
      : FPrecisionsDroit(APrecisionsDroit),
        FAutorisationsProfesseur(AAutorisationsProfesseur),
        FProfesseurs(AProfesseurs),
        FCopiesGroupeUtilisateur(ACopiesGroupeUtilisateur),
        FCopiesUtilisateur(ACopiesUtilisateur),
        FVisuProfesseur(AVisuProfesseur) {}

  TXiPrecisionDroit* PrecisionsDroit() const { return FPrecisionsDroit; }
  TRequetesVisuProfesseur* VisuProfesseur() const { return FVisuProfesseur; }

 protected:
  // Protected, so outside code cannot delete an object through this type.
  ~TRequetesVisuPrecisionDroit() override = default;

  // Members are initialised in this declaration order, which the constructor's initialiser list
  // follows; its parameters come in another order.
  TXiPrecisionDroit* FPrecisionsDroit;
  TXiClientServeur_* FAutorisationsProfesseur;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FCopiesGroupeUtilisateur;
  TXiClientServeur_* FCopiesUtilisateur;
  // None by default, so a user of VisuProfesseur must allow for null.
  TRequetesVisuProfesseur* FVisuProfesseur;
};

}  // namespace tessaron
