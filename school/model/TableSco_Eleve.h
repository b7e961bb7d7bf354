// The pupils: so far only their rows, the default establishment and medical
// file a pupil names, and the tables a pupil refers to.
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"

namespace tessaron {

// The tables a pupil refers to (none: not checked).
struct TCiblesEleve {
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* CompagniesAssurance = nullptr;
  TXiClientServeur_* Coordonnees = nullptr;
  TXiClientServeur_* DivisionsGEP = nullptr;
  TXiClientServeur_* DossiersMedicaux = nullptr;
  TXiClientServeur_* ElevesGEP = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* ExamensScolaires = nullptr;
  TXiClientServeur_* FichiersExternes = nullptr;
  TXiClientServeur_* Filieres = nullptr;
  TXiClientServeur_* VoviVev = nullptr;
  TXiClientServeur_* MEF = nullptr;
  TXiClientServeur_* MotifsDeSortie = nullptr;
  TXiClientServeur_* Mutuelles = nullptr;
  TXiClientServeur_* Pays = nullptr;
  TXiClientServeur_* Provenances = nullptr;
  TXiClientServeur_* RaisonsNonCotisationMutuelle = nullptr;
  TXiClientServeur_* RegimesEleve = nullptr;
  TXiClientServeur_* RegimesSortie = nullptr;
  TXiClientServeur_* StatutsEleve = nullptr;
  TXiClientServeur_* Villes = nullptr;
};

struct TypeEleve {
  uint32_t Ident = 0;
  uint32_t NumeroDefautEtablissementBase = 0;
  uint32_t NumeroDossierMedical = 0;
};
TS_DECRIRE_RECORD(TypeEleve, (Ident, NumeroDefautEtablissementBase, NumeroDossierMedical))

class TXiEleve : public TXiSco<TypeEleve> {
 public:
  TS_CLASSE(TXiEleve, TXiSco<TypeEleve>)
  explicit TXiEleve(TCiblesEleve ACibles) : FCibles(ACibles) {}

  const TCiblesEleve& Cibles() const { return FCibles; }

 protected:
  ~TXiEleve() override = default;

 private:
  TCiblesEleve FCibles;
};

}  // namespace tessaron
