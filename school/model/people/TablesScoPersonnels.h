// The school-life tables of people: the staff (TableSco_Personnel.h), their
// functions (TableSco_FonctionPersonnel.h) and history, professions and
// situations, the teachers' school-life establishments
// (TableSco_RelationProfesseurEtablissementVS.h); the pupils' responsible
// persons, their family links and their relations to pupils. Most have their
// own units, included here. A person's row refers to its logins
// (TXiAuthentifiant) and its address (TXiCoordonnees), so that the base's
// purge of unreferenced logins and addresses keeps them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypePersonnelHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonction = 0;
};
TS_DECRIRE_RECORD(TypePersonnelHistorique, (Ident, Nom, Prenom, NumeroCivilite, NumeroFonction))
// A staff member of an earlier year.
class TXiPersonnelHistorique : public TXiSco<TypePersonnelHistorique> {
 public:
  TS_CLASSE(TXiPersonnelHistorique, TXiSco<TypePersonnelHistorique>)
  // The references' targets (none: not checked).
  explicit TXiPersonnelHistorique(TXiClientServeur_* ACivilites = nullptr,
                                  TXiClientServeur_* AFonctions = nullptr)
      : FCivilites(ACivilites),
        FFonctions(AFonctions),
        FIndexNom(CreerIndex(true, {u"Nom", u"Prenom"})),
        FIndexCivilite(CreerIndex(false, {u"NumeroCivilite"})),
        FIndexFonction(CreerIndex(false, {u"NumeroFonction"})) {}
  void DeclarerReferencements() override {
    TXiSco<TypePersonnelHistorique>::DeclarerReferencements();
    if (FCivilites) this->DeclarerReference({u"NumeroCivilite"}, FCivilites, true);
    if (FFonctions) this->DeclarerReference({u"NumeroFonction"}, FFonctions, true);
  }

  // Exactly those names; 0 when none.
  uint32_t ChercherPersonnelHistorique(UStringView ANom, UStringView APrenom) {
    TypePersonnelHistorique c;
    c.Nom = ANom;
    c.Prenom = APrenom;
    return FIndexNom->Chercher(&c, 2);
  }

 protected:
  ~TXiPersonnelHistorique() override = default;

 private:
  TXiClientServeur_* FCivilites;
  TXiClientServeur_* FFonctions;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexCivilite;
  TIndexComparaison_* FIndexFonction;
};

}  // namespace tessaron
