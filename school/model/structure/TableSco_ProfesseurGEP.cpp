// The staff of the national staging data.
#include "school/model/structure/TableSco_ProfesseurGEP.h"

#include <utility>

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeProfesseurGEP, u"NumeroIndividu", u"DateNaissance", u"NomJeuneFille");

// Keeps the three reference targets and creates the indexes that the lookups below search by
// leading columns. A target may be null: DeclarerReferencements then leaves its reference out.
TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiClientServeur_* AEtablissementsBase,
                                             TXiClientServeur_* AFonctionsProf,
                                             TXiClientServeur_* AGrades)
    : FEtablissementsBase(AEtablissementsBase), FFonctionsProf(AFonctionsProf), FGrades(AGrades) {
  // Not unique, since two people of one establishment may share both names.
  FIndexEtablissementNomPrenom = CreerIndex(false, {u"NumeroEtablissementBase", u"Nom", u"Prenom"});
  // The same national number may appear in two establishments, but once in each. The establishment
  // comes first so that this index also serves ListerParEtablissementBase.
  FIndexEtablissementIndividu = CreerIndex(true, {u"NumeroEtablissementBase", u"NumeroIndividu"});
  FIndexFonctionProf = CreerIndex(false, {u"NumeroFonctionProf"});
  FIndexGrade = CreerIndex(false, {u"NumeroGrade"});
}

void TXiProfesseurGEP_Base::DeclarerReferencements() {
  TXiSco<TypeProfesseurGEP>::DeclarerReferencements();
  if (FEtablissementsBase)
    DeclarerReference({u"NumeroEtablissementBase"}, FEtablissementsBase, false);
  if (FFonctionsProf) DeclarerReference({u"NumeroFonctionProf"}, FFonctionsProf, true);
  if (FGrades) DeclarerReference({u"NumeroGrade"}, FGrades, true);
}

TXiProfesseurGEP::TXiProfesseurGEP(TXiClientServeur_* AEtablissementsBase,
                                   TXiClientServeur_* AFonctionsProf, TXiClientServeur_* AGrades,
                                   std::function<uint32_t()> AEtablissementPrincipal)
    : TXiProfesseurGEP_Base(AEtablissementsBase, AFonctionsProf, AGrades),
      FEtablissementPrincipal(std::move(AEtablissementPrincipal)) {}

// The base defaults come first, so that the two assignments below win over them. The establishment
// is asked for at each call: a change of principal affects the rows created afterwards, not the
// existing ones.
void TXiProfesseurGEP::ValeursParDefaut(TypeProfesseurGEP& AEnregistrement) {
  TXiProfesseurGEP_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = FEtablissementPrincipal ? FEtablissementPrincipal() : 0;
  AEnregistrement.TypeRessourceProf = RP_Epp;
}

uint32_t TXiProfesseurGEP::GetNumeroParIndividu(uint32_t AEtablissement,
                                                UStringView ANumeroIndividu) {
  TypeProfesseurGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  LCle.NumeroIndividu = UString(ANumeroIndividu);
  // Compares both columns of the unique index, so at most one row can match.
  return IndexEtablissementIndividu()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiProfesseurGEP::ListerParEtablissementBase(uint32_t AEtablissement) {
  TypeProfesseurGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  // Compares the establishment alone; the empty national number in the key plays no part. Rows of
  // one establishment lie together in the index, sorted by its second column.
  return IndexEtablissementIndividu()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiProfesseurGEP::GetNumeroParNomPrenom(uint32_t AEtablissement, UStringView ANom,
                                                 UStringView APrenom) {
  TypeProfesseurGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  // The index admits namesakes, and the result does not tell whether others follow. A caller that
  // needs certainty should use GetNumeroParIndividu.
  return IndexEtablissementNomPrenom()->Chercher(&LCle, 3);
}

// A 0 does not prove that the row is absent: a row created without a principal establishment also
// holds 0.
uint32_t TXiProfesseurGEP::GetEtablissement(uint32_t ANumero) const {
  const TypeProfesseurGEP* r = TrouverArticle(ANumero);
  return r ? r->NumeroEtablissementBase : 0;
}

}  // namespace tessaron
