// The national teacher copies of a base (IServiceProfesseurGEP): the plain
// setters without modifiable check, the move to another establishment (the
// table refuses a second copy of an identifier there), the deletion, which in
// one level takes the copy from its GEP classes, deletes or detaches its
// matches with the base's teachers and deletes its GEP disciplines and GEP
// services, and the transfer between establishments: a copy the destination
// refuses is merged into its twin there and deleted. Only that refusal is
// caught; any other failure goes up and undoes the whole transfer. A merged
// copy's GEP services go to its twin. Main thread only.
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_professeur_gep {

// Raised by Fusionner at its first step, whether the division service throws or its result merely
// lists refused numbers, so both kinds of failure reach the user with the same text.
TS_RESOURCESTRING(RS_DivisionGEPNonModifiee,
                  u"DivisionGEP non modifiée après echec de transfert prof GEP vers un autre "
                  u"établissement");
TS_RESOURCESTRING(RS_ServiceGEPNonModifie,
                  u"ServiceGEP non modifiée après echec de transfert prof GEP vers un autre "
                  u"établissement");
// Raised at the very end of a transfer, when the array deletion reports at least one refused copy.
// By then moves and merges are done but not yet validated, so this error takes them back too.
TS_RESOURCESTRING(RS_ProfesseurGEPNonSupprime,
                  u"Professeur GEP non supprimé après echec de transfert vers un autre "
                  u"établissement");

constexpr auto& ProfesseursGEP = TableSco<&TBaseXiSco::XiProfesseurGEP>;
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;

// Array calls made with OOT_ContinuerSiErreur report refused lines in their result instead of
// stopping at the first. The callers here test that result with this function, since a call that
// returns normally may still have failed for some numbers.
bool AvecErreurs(const IPtr<IResultat>& r) {
  std::vector<uint32_t> v;
  NumerosEnErreurDeResultat(r, v);
  return !v.empty();
}

// Deletion hook, run for one copy (a.Numero) while its line still exists. Each step lists the
// lines naming the copy first and calls the service only on a non-empty list. With
// OOT_AnnulerSiErreur a refused line cancels the step rather than leaving it half done.
void LibererCeQuiLeDesigne(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  const std::vector<uint32_t> LDivisions =
      ArticlesDontChampVaut(B->XiDivisionGEP(), u"NumeroProfPrincipal", n);
  // The classes survive: their main teacher is set to 0, which stands for none.
  if (!LDivisions.empty())
    ServiceRequis<IServiceDivisionGEP>(B)->ModifierProfesseurGEPTableau(LDivisions, 0,
                                                                        OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LCorrespondances =
      ArticlesDontChampVaut(B->XiRelationProfesseurProfesseurGEP(), u"NumeroProfesseurGEP", n);
  if (!LCorrespondances.empty()) {
    IPtr<IServiceRelationProfesseurProfesseurGEP> r =
        ServiceRequis<IServiceRelationProfesseurProfesseurGEP>(B);
    // The caller chooses the fate of the matches. True deletes the relation lines; false keeps
    // them and only clears their side that names this copy. The transfer below passes true.
    if (Parametre<bool>(a, u"ADeleteRelationsGEP"))
      r->SupprimerTableau(LCorrespondances, OOT_AnnulerSiErreur);
    else
      r->DeferencerGEPTableau(LCorrespondances, OOT_AnnulerSiErreur);
  }
  const std::vector<uint32_t> LDisciplines =
      ArticlesDontChampVaut(B->XiRelationProfesseurGEPDisciplineGEP(), u"NumeroProfesseurGEP", n);
  if (!LDisciplines.empty())
    ServiceRequis<IServiceRelationProfesseurGEPDisciplineGEP>(B)->SupprimerTableau(
        LDisciplines, OOT_AnnulerSiErreur);
  // Services still naming the copy are deleted here, not handed over. A merge must therefore
  // redirect them before the deletion starts, which is what Fusionner does.
  if (const std::vector<uint32_t> LServices = B->XiServiceGEP()->ListerParProfesseurGEP(n);
      !LServices.empty())
    ServiceRequis<IServiceServiceGEP>(B)->SupprimerTableau(LServices, OOT_AnnulerSiErreur);
}

// Holds the one operation that the declared table of operations cannot express, the transfer. The
// setters and deletions it relies on are the declared ones, reached through the service.
class TMethodesProfesseurGEP : public TObjetInterfacable,
                               public TNonApplicable_IServiceProfesseurGEP {
 public:
  TS_CLASSE(TMethodesProfesseurGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceProfesseurGEP)
  explicit TMethodesProfesseurGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // In a level of its own: any failure but the expected refusal undoes
  // every copy moved, merged or deleted before it.
  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest,
      std::span<const uint32_t> ATableauEtablissements) override {
    // Outer level of the whole transfer. Every throw below leaves before the final Valider, so
    // nothing is kept.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiProfesseurGEP* t = B->XiProfesseurGEP();
    // Moves and deletions go through the service, not straight to the table, so that the declared
    // link checks and the deletion hook run.
    IPtr<IServiceProfesseurGEP> s = ServiceRequis<IServiceProfesseurGEP>(B);
    const std::set<uint32_t> LSources(ATableauEtablissements.begin(), ATableauEtablissements.end());
    // The numbers are collected before anything is changed, because the loop below modifies the
    // very table and field this scan reads.
    std::vector<uint32_t> LAMouvoir;
    for (uint32_t n : *t)
      if (LSources.contains(t->Article(n).NumeroEtablissementBase)) LAMouvoir.push_back(n);
    std::vector<uint32_t> LASupprimer;
    for (uint32_t n : LAMouvoir) {
      if (!t->ArticleExiste(n)) continue;
      try {
        // Inner level for a single move. On a refusal it is destroyed during unwinding, before the
        // handler is entered, so only this attempt is undone and the earlier copies keep their new
        // establishment.
        TPorteeTransaction LEssai(B, 0, TypeRepliTransaction::Tables);
        s->ModifierEtablissementBase(n, ANumeroEtablissementDest);
        LEssai.Valider();
        // A moved copy is finished; only a refused one falls through to the merge and the deletion
        // list.
        continue;
      } catch (const EExceptionModificationImpossible&) {
      }
      LASupprimer.push_back(n);
      // The twin is the copy of the same individual in the destination. For example, copy 12 of
      // individual 40 is refused by establishment 5, which already has copy 30 of individual 40:
      // LJumeau is 30, the classes and services of 12 now name 30, and 12 is deleted after the
      // loop. When the lookup gives 0 there is nothing to redirect to and the copy is only put on
      // the deletion list.
      const uint32_t LJumeau =
          t->GetNumeroParIndividu(ANumeroEtablissementDest, t->Article(n).NumeroIndividu);
      if (LJumeau != 0) Fusionner(n, LJumeau);
    }
    // Deletion waits until every merge is done, then runs once for all refused copies. Its hook
    // finds no class or service left on a merged copy, but still deletes that copy's matches and
    // disciplines, which Fusionner does not carry over.
    if (!LASupprimer.empty() &&
        AvecErreurs(s->SupprimerTableau(LASupprimer, true, OOT_ContinuerSiErreur)))
      throw EEtapeRefusee(Charger(RS_ProfesseurGEPNonSupprime));
    LPortee.Valider();
  }

 private:
  // The GEP classes and services of ACopie go to its twin.
  void Fusionner(uint32_t ACopie, uint32_t AJumeau) {
    const std::vector<uint32_t> LDivisions =
        ArticlesDontChampVaut(B->XiDivisionGEP(), u"NumeroProfPrincipal", ACopie);
    if (!LDivisions.empty()) {
      IPtr<IResultat> r;
      try {
        r = ServiceRequis<IServiceDivisionGEP>(B)->ModifierProfesseurGEPTableau(
            LDivisions, AJumeau, OOT_ContinuerSiErreur);
      } catch (const Exception&) {
        throw EEtapeRefusee(Charger(RS_DivisionGEPNonModifiee));
      }
      if (AvecErreurs(r)) throw EEtapeRefusee(Charger(RS_DivisionGEPNonModifiee));
    }
    const std::vector<uint32_t> LServices = B->XiServiceGEP()->ListerParProfesseurGEP(ACopie);
    if (LServices.empty()) return;
    IPtr<IResultat> r;
    try {
      r = ServiceRequis<IServiceServiceGEP>(B)->ModifierProfesseurGEPTableau(LServices, AJumeau,
                                                                             OOT_ContinuerSiErreur);
    } catch (const Exception&) {
      throw EEtapeRefusee(Charger(RS_ServiceGEPNonModifie));
    }
    if (AvecErreurs(r)) throw EEtapeRefusee(Charger(RS_ServiceGEPNonModifie));
  }

  TBaseXiSco* B;
};

}  // namespace service_professeur_gep

// The two deletions share one hook and keep the default check, unlike the setters. Only
// ModifierEtablissementBase demands an existing establishment; the two links of the transfer name
// their table without a control, so the destination is checked when each copy is moved.
const TDeclarationService& DeclarationServiceProfesseurGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_professeur_gep;
  static const TDeclarationService d{
      .Nom = u"TServiceProfesseurGEP",
      .Interface = IServiceProfesseurGEP::IID,
      .Table = &ProfesseursGEP,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"ModifierNom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierPrenom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTraite", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierTraiteTableau",
            .Genre = Modification,
            .Champ = u"Traite",
            .Tableau = true,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierEtablissementBase",
            .Genre = Modification,
            .Champ = u"NumeroEtablissementBase",
            .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererCeQuiLeDesigne},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &LibererCeQuiLeDesigne}},
      .Liens = {{.Methode = u"ModifierEtablissementBase",
                 .Parametre = u"ANumeroEtablissementBase",
                 .Table = &EtablissementsBase,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"TransfererDEtablissementsVersEtablissement",
                 .Parametre = u"ANumeroEtablissementDest",
                 .Table = &EtablissementsBase},
                {.Methode = u"TransfererDEtablissementsVersEtablissement",
                 .Parametre = u"ATableauEtablissements.Elements",
                 .Table = &EtablissementsBase}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the transfer for a given base; the operations listed above need no code in that
        // class.
        return Nouveau<TMethodesProfesseurGEP>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProfesseurGEP);

}  // namespace tessaron
