// Stored forms of responsibles, situations, professions, kinship links,
// hosted e-mail accounts and their association tables.
#include "school/forms/people/FormesScoResponsables.h"

#include <cstdint>
#include <vector>

#include "database/XiVoviVev.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/people/FormesScoRencontresSanctionsOutils.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

namespace {

TS_FORME_RS(TNetSituation, TypeSituation, TypeNetSituation)

// The references of a responsible that the layout TNet holds.
template <class TNet>
std::vector<TReferenceStockee> ReferencesResponsable() {
  std::vector<TReferenceStockee> r = {
      RefRS<TXiSituation>(u"IdentSituation", u"NumeroSituation", false),
      RefRS<TXiCivilite>(u"IdentCivilite", u"NumeroCivilite", false),
      RefRS<TXiProfession>(u"IdentProfession", u"NumeroProfession", false),
      RefRS<TXiAuthentifiant>(u"IdentAuthentifiant", u"NumeroAuthentifiant"),
      RefRS<TXiAuthentifiant>(u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT"),
      RefRS<TXiAuthentifiant>(u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS", false),
      RefRS<TXiCoordonnees>(u"IdentCoordonnees", u"NumeroCoordonnees", false)};
  if constexpr (requires(TNet s) { s.IdentAuthentifiantImportENT; })
    r.push_back(RefRS<TXiAuthentifiant>(u"IdentAuthentifiantImportENT",
                                        u"NumeroAuthentifiantImportENT", false));
  if constexpr (requires(TNet s) { s.IdentVoviVev; })
    r.push_back(RefRS<TXiVoviVev>(u"IdentVoviVev", u"NumeroVoviVev", false));
  return r;
}

template <class TNet>
class TNetResponsableAncien : public TNetXiScoTypeAncien<TypeResponsable, TNet> {
 public:
  using TFormeStockeeAncienne<TypeResponsable, TNet, TNetXiSco>::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r = ReferencesResponsable<TNet>();
  }
  void ApresConversionDepuisNet(const TNet&, TypeResponsable& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    if (AMode == 0) m.EstExtrait = true;
  }
};
#define TS_RESPONSABLE_ANCIEN(Nom)                               \
  class TNet##Nom : public TNetResponsableAncien<TypeNet##Nom> { \
   public:                                                       \
    TS_CLASSE(TNet##Nom, TNetXiSco)                              \
    using TNetResponsableAncien::TNetResponsableAncien;          \
  };
TS_RESPONSABLE_ANCIEN(ResponsableAvant21)
TS_RESPONSABLE_ANCIEN(ResponsableAvant22)
TS_RESPONSABLE_ANCIEN(ResponsableAvant23)
#undef TS_RESPONSABLE_ANCIEN

}  // namespace

void TNetResponsable::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r = ReferencesResponsable<TypeNetResponsable>();
}

// --- Plain tables.

void TNetProfession::DeclarerReferences(std::vector<TReferenceStockee>&) {}

void TNetRelationEleveResponsable::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiEleve>(u"IdentEleve", u"NumeroEleve"));
  r.push_back(RefPR<TXiResponsable>(u"IdentResponsable", u"NumeroResponsable"));
  r.push_back(RefPR<TXiLienParente>(u"IdentLienParente", u"NumeroLienParente", false));
}
void TNetRelationProfesseurEtablissementVS::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiProfesseur>(u"IdentProfesseur", u"NumeroProfesseur"));
  r.push_back(RefPR<TXiEtablissement>(u"IdentEtablissement", u"NumeroEtablissement"));
}
void TNetRelationProfessionSituation::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefPR<TXiProfession>(u"IdentProfession", u"NumeroProfession"));
  r.push_back(RefPR<TXiSituation>(u"IdentSituation", u"NumeroSituation"));
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationResponsable() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"RESPONSABLE", &TXiResponsable::ClasseStatique(), &ConstruireForme<TNetResponsable>,
        DepuisProduits(KVersionRencSanc20, TypeVersion(), TypeVersion{11, 0, 0, 0}));
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetResponsableAvant21>},
                         {TypeVersion{22}, &ConstruireForme<TNetResponsableAvant22>},
                         {TypeVersion{23}, &ConstruireForme<TNetResponsableAvant23>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSituation() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"SITUATION", &TXiSituation::ClasseStatique(), &ConstruireForme<TNetSituation>,
      DepuisProduits(KVersionRencSanc20, TypeVersion(), TypeVersion(), TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationProfession() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PROFESSION", &TXiProfession::ClasseStatique(), &ConstruireForme<TNetProfession>,
      DepuisProduits(KV20PR, TypeVersion(), KV10PR));
  return d;
}

TS_DECLARATION_PR(RelationEleveResponsable, u"RELATIONELEVERESPONSABLE",
                  DepuisProduits(KV20RR, KV20RR, TypeVersion({11, 0, 0, 0})))
TS_DECLARATION_PR(RelationProfesseurEtablissementVS, u"RELATIONPROFESSEURETABLISSEMENTVS",
                  PartoutPR(KV22PR))
TS_DECLARATION_PR(RelationProfessionSituation, u"RELATIONPROFESSIONSITUATION",
                  DepuisProduits(KV20RR, {}, TypeVersion({10, 0, 0, 0})))

const TDeclarationTableStockee& DeclarationLienParente() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"LIENPARENTE", &TXiLienParente::ClasseStatique(), &ConstruireForme<TNetLienParente>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{14, 0, 0, 0}, TypeVersion{10, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationVoviVev() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{21, 0, 0, 0};
    return DeclarerTable(u"VOVIVEV", &TXiVoviVev::ClasseStatique(), &ConstruireForme<TNetVoviVev>,
                         DepuisProduits(v, v, v, v));
  }();
  return d;
}

void AjouterDeclarationsResponsables(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationLienParente(), &DeclarationVoviVev(), &DeclarationProfession(),
        &DeclarationRelationEleveResponsable(), &DeclarationRelationProfesseurEtablissementVS(),
        &DeclarationRelationProfessionSituation(), &DeclarationResponsable(),
        &DeclarationSituation()})
    AListe.push_back(d);
}

}  // namespace tessaron
