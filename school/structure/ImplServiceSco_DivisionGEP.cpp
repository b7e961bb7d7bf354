// The national division copies of a base (IServiceDivisionGEP), called by
// the national import, by the merge of establishments and by the clients. A
// deletion first detaches what points to the division, through their
// services: the pupils of its base establishment bearing its name, the
// national pupils, classes and class parts; then its MEF relations, its
// parts (a failing part does not fail the deletion), every relation naming
// it (those of a part left behind too) and its teaching services. An array
// deletion takes the parts first, whatever the order given. A service is
// needed only when something is handed to it ("Service non recensé"
// otherwise, the operation undone). Rights are checked at dispatch. Main
// thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationDivisionMEFGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeDivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_division_gep {

// The message of a merge that could neither move a division to the new establishment nor delete it
// afterwards (TransfererDEtablissementsVersEtablissement).
TS_RESOURCESTRING(
    RS_DivisionNonSupprimee,
    u"Division GEP non supprimée apres echec de transfert vers un autre établissement");

// The declaration's own table; the three that follow are only the targets its links are checked
// against.
constexpr auto& Divisions = TableSco<&TBaseXiSco::XiDivisionGEP>;
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;
constexpr auto& ProfesseursGEP = TableSco<&TBaseXiSco::XiProfesseurGEP>;
constexpr auto& Contrats = TableSco<&TBaseXiSco::XiContrat>;

// The numbers of the records of ATable that satisfy AFiltre, for conditions on more than one
// field, where ArticlesDontChampVaut compares a single one. The numbers are collected before the
// caller changes anything, so the table is not modified while it is walked. Empty when nothing
// matches, which the callers test before they ask for a service.
template <class X, class F>
std::vector<uint32_t> RangeesDont(X* ATable, F AFiltre) {
  std::vector<uint32_t> r;
  for (uint32_t n : *ATable)
    if (AFiltre(ATable->Article(n))) r.push_back(n);
  return r;
}

// Runs before the division's record goes, for a whole division as for a part. Each block lists
// what points to D, and asks for the service only if the list is not empty. An exception thrown by
// a service here stops the deletion; only the parts are deleted with OOT_ContinuerSiErreur.
void LibererDivision(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t D = a.Numero;
  const TypeDivisionGEP& d = *static_cast<const TypeDivisionGEP*>(a.Enregistrement);
  // Read by name and cast without a check: the name and the bool type must stay those of
  // Supprimer's parameter. The value is handed on as it is to the classes, the class parts and the
  // deletion of the division's own parts.
  const bool LDeferencer = *static_cast<const bool*>(a.Parametre(u"ADeferencerGEP"));
  constexpr auto A = OOT_AnnulerSiErreur;
  // Only the pupils of the division's own base establishment bear its name.
  if (auto l = RangeesDont(B->XiEleve(),
                           [&](const TypeEleve& e) {
                             // A pupil holds the division's name, not its number, so the name
                             // alone is not enough. With a division 3A in establishments 1 and 2,
                             // deleting the one of establishment 1 empties the name for the 3A
                             // pupils of establishment 1 and leaves those of establishment 2.
                             return e.NomDivisionGEP == d.Nom &&
                                    e.NumeroDefautEtablissementBase == d.NumeroEtablissementBase;
                           });
      !l.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierNomDivisionGEPTableau(l, UString(), A);
  // This service takes a whole record, so each national pupil is copied from the table, loses its
  // division in the copy, and is written back with its other fields as they were.
  if (auto l = ArticlesDontChampVaut(B->XiEleveGEP(), u"NumeroDivision", D); !l.empty()) {
    IPtr<IServiceEleveGEPDirect> s = ServiceRequis<IServiceEleveGEPDirect>(B);
    for (uint32_t n : l) {
      TypeEleveGEP e = B->XiEleveGEP()->Article(n);
      e.NumeroDivision = 0;
      s->ModifierSurModele(n, e);
    }
  }
  // Classes and class parts stay; only their link to the division is set to 0.
  if (auto l = B->XiClasse()->ListerClassesDeDivisionGEP(D); !l.empty()) {
    IPtr<IServiceClasse> s = ServiceRequis<IServiceClasse>(B);
    for (uint32_t k : l) s->ModifierDivisionGEP(k, 0, LDeferencer);
  }
  if (auto l = ArticlesDontChampVaut(B->XiPartieDeClasse(), u"NumeroDivisionGEP", D); !l.empty()) {
    IPtr<IServicePartieDeClasse> s = ServiceRequis<IServicePartieDeClasse>(B);
    for (uint32_t p : l) s->ModifierDivisionGEP(p, 0, LDeferencer);
  }
  if (auto l = ArticlesDontChampVaut(B->XiRelationDivisionMEFGEP(), u"NumeroDivision", D);
      !l.empty())
    ServiceRequis<IServiceRelationDivisionMEFGEP>(B)->SupprimerTableau(l, A);
  TXiRelationGroupeDivisionGEP* tr = B->XiRelationGroupeDivisionGEP();
  // A relation of kind tgr_ClassePartie holds the whole division in NumeroGroupe and the part in
  // NumeroDivision: {tgr_ClassePartie, NumeroGroupe 5, NumeroDivision 8} makes 8 a part of 5. The
  // kind must be tested with the number, or a relation of another kind whose NumeroGroupe happens
  // to be 5 would be taken for one of division 5.
  auto PartieDeD = [&](const TypeRelationGroupeDivisionGEP& r) {
    return r.GenreRelationRessourceGEP == tgr_ClassePartie && r.NumeroGroupe == D;
  };
  // Only a whole division looks for parts. SupprimerTableau calls Supprimer, which comes back to
  // this function for each part; the test on Partie stops the descent there.
  if (!d.Partie) {
    std::vector<uint32_t> LParties;
    // A relation that names D on both sides must not put D in its own list of parts, as its
    // deletion would start again from within itself.
    for (uint32_t n : RangeesDont(tr, PartieDeD))
      if (const uint32_t p = tr->Article(n).NumeroDivision; p != D) LParties.push_back(p);
    if (!LParties.empty())
      ServiceRequis<IServiceDivisionGEP>(B)->SupprimerTableau(LParties, LDeferencer,
                                                              OOT_ContinuerSiErreur);
  }
  // The relations naming the division, those of a part that failed too.
  if (auto l = RangeesDont(tr,
                           [&](const TypeRelationGroupeDivisionGEP& r) {
                             // Searched after the parts are deleted: a part that went has already
                             // taken the relations naming it, so the list holds only records still
                             // there. D is looked for on both sides, as the part (NumeroDivision)
                             // and as the whole (NumeroGroupe).
                             return r.NumeroDivision == D || PartieDeD(r);
                           });
      !l.empty())
    ServiceRequis<IServiceRelationGroupeDivisionGEP>(B)->SupprimerTableau(l, A);
  if (const std::vector<uint32_t> l = B->XiServiceGEP()->ListerParDivisionGEP(D); !l.empty())
    ServiceRequis<IServiceServiceGEP>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

// The two methods that the declaration does not describe as operations. They reach the others
// through the base's IServiceDivisionGEP, not through this object, so that each single deletion or
// move goes through its declared operation, with its hook.
class TMethodesDivisionGEP : public TObjetInterfacable, public TNonApplicable_IServiceDivisionGEP {
 public:
  TS_CLASSE(TMethodesDivisionGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceDivisionGEP)
  explicit TMethodesDivisionGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // In (Partie, Nom) order, deleted from the last: the parts first.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau, bool ADeferencerGEP,
                                   const TypeOptionOperationTableau& AOption) override {
    TXiDivisionGEP* t = B->XiDivisionGEP();
    std::vector<uint32_t> l;
    // Numbers without a record are dropped first, as the sort below reads the record of each one.
    for (uint32_t n : ATableau)
      if (t->ArticleExiste(n)) l.push_back(n);
    // Parts come first, then names in descending order, accents and case ignored. Whole divisions
    // 3A and 3B with the part 3A1 give 3A1, 3B, 3A. If 3A came first, its deletion would take 3A1
    // with it, and 3A1 would no longer exist when its turn came.
    std::stable_sort(l.begin(), l.end(), [&](uint32_t x, uint32_t y) {
      const TypeDivisionGEP &a = t->Article(x), &b = t->Article(y);
      if (a.Partie != b.Partie) return a.Partie > b.Partie;
      return ComparerSansAccentsNiCasse(a.Nom, b.Nom) > 0;
    });
    IPtr<IServiceDivisionGEP> s = ServiceRequis<IServiceDivisionGEP>(B);
    // The outer scope covers the whole array, the inner one a single division. A deletion that
    // throws never reaches LElement.Valider, so its partial changes are not kept, while AOption
    // tells whether the others go on.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r = ExecuterSurTableau(
        CreerResultatSuppressionTableauPartielle(0), t, l, AOption, [&](uint32_t n) {
          TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
          s->Supprimer(n, ADeferencerGEP);
          LElement.Valider();
        });
    LPortee.Valider();
    return r;
  }

  // Every division of the sources moves; one that cannot is deleted, or the
  // merge fails.
  void TransfererDEtablissementsVersEtablissement(uint32_t ADest,
                                                  std::span<const uint32_t> ASources) override {
    // The divisions are all listed before the first move, since a move changes what
    // ListerParEtablissementBase answers. The set keeps a division once even when its
    // establishment is given twice in ASources.
    std::set<uint32_t> LDivisions;
    for (uint32_t e : ASources)
      for (uint32_t d : B->XiDivisionGEP()->ListerParEtablissementBase(e)) LDivisions.insert(d);
    IPtr<IServiceDivisionGEP> s = ServiceRequis<IServiceDivisionGEP>(B);
    std::vector<uint32_t> LEcartees;
    for (uint32_t d : LDivisions) {
      // One scope for each division, opened outside the try: when the move throws, Valider is
      // skipped, the number is put aside, and the scope closes without validation at the end of
      // the turn. The next divisions are still tried.
      TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
      try {
        s->ModifierEtablissementBase(d, ADest);
        LElement.Valider();
      } catch (const Exception&) {
        LEcartees.push_back(d);
      }
    }
    if (LEcartees.empty()) return;
    // The divisions that could not move are deleted together, with ADeferencerGEP true. Failures
    // do not stop the array; they are read from the result afterwards, and a single error result
    // makes the whole transfer throw. A null result counts as success.
    IPtr<IResultat> r = s->SupprimerTableau(LEcartees, true, OOT_ContinuerSiErreur);
    if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_DivisionNonSupprimee));
  }

 private:
  // Not owned: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace service_division_gep

const TDeclarationService& DeclarationServiceDivisionGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_division_gep;
  // A modification without the default check. AChamp names the record's field where it is given;
  // ATableau marks the setters that take several divisions.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"", bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false};
  };
  // SupprimerTableau and the transfer are missing from the operations because TMethodesDivisionGEP
  // implements them, but their parameters still have their links here. A division may have no main
  // teacher and no contract (0 is accepted), whereas ModifierEtablissementBase wants an existing
  // base establishment.
  static const TDeclarationService d{
      .Nom = u"TServiceDivisionGEP",
      .Interface = IServiceDivisionGEP::IID,
      .Table = &Divisions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     Champ(u"ModifierNom"),
                     Champ(u"ModifierEffectif"),
                     Champ(u"ModifierTraite"),
                     Champ(u"ModifierANFF"),
                     Champ(u"ModifierProfesseurGEP", u"NumeroProfPrincipal"),
                     Champ(u"ModifierEtablissementBase", u"NumeroEtablissementBase"),
                     Champ(u"ModifierContrat", u"NumeroContrat"),
                     Champ(u"ModifierProfesseurGEPTableau", u"NumeroProfPrincipal", true),
                     Champ(u"ModifierTraiteTableau", u"Traite", true),
                     Champ(u"ModifierContratTableau", u"NumeroContrat", true),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererDivision}},
      .Liens = {{u"ModifierProfesseurGEP", u"ANumeroProfPrincipal", &ProfesseursGEP,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierProfesseurGEPTableau", u"ANumeroProfPrincipal", &ProfesseursGEP,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierEtablissementBase", u"ANumeroEtablissementBase", &EtablissementsBase,
                 TypeControleLien::Existant},
                {u"ModifierContrat", u"ANumeroContrat", &Contrats,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierContratTableau", u"ANumeroContrat", &Contrats,
                 TypeControleLien::ZeroOuExistant},
                {u"SupprimerTableau", u"ATableauDivisionsGEP.Elements", &Divisions},
                {u"TransfererDEtablissementsVersEtablissement", u"ANumeroEtablissementDest",
                 &EtablissementsBase},
                {u"TransfererDEtablissementsVersEtablissement", u"ATableauEtablissements.Elements",
                 &EtablissementsBase}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The object that answers the two methods above, made for the base it is given.
        return Nouveau<TMethodesDivisionGEP>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDivisionGEP);

}  // namespace tessaron
