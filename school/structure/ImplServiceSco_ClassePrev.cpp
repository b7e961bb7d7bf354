// The forecast classes service of a base (IServiceClassePrev), called by
// the clients, by the levels' deletion and by the stored forms (the
// initial empty forecast class, the level of a named one). A creation that
// is not of an empty forecast class gives the class the level its name
// gives, else the undesignated level (created when missing; no level is
// looked up by its label). A change of level detaches the class's forecast
// services from their alignments and moves their forecast courses to the
// new level; a deletion first deletes the MEF links and the forecast
// services. The initial forecast class is refused by the article checks.
// Rights are checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationClassePrevMEF.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/structure/NiveauDeNom.h"

namespace tessaron {

namespace service_classe_prev {

// Only the label of a newly created undesignated level. An existing one is recognised by its
// OrigineCreation, so it is still found after its label has been changed.
TS_RESOURCESTRING(RS_NiveauNonDesigne, u"Non désigné");

// A name of characters below "!" alone is the empty forecast class's.
bool EstNomVide(UStringView ANom) {
  // The space and every character below it count as blank: an empty name and a name of two spaces
  // both return true, while " A" returns false at the A.
  for (char16_t c : ANom)
    if (c > u' ') return false;
  return true;
}

// Runs after the creation, on the record that was passed in, and decides by its name. A level
// already present in that record survives, because InitialiserNiveau leaves a class whose level is
// not 0.
void ApresCreerSurModele(TAppelDeclare& a) {
  if (EstNomVide(static_cast<TypeClassePrev*>(a.Enregistrement)->Nom)) return;
  ServiceRequis<IServiceClassePrev>(a.Base)->InitialiserNiveau(a.Numero);
}

// Here the caller's flag, not the name, says that the class is the empty one. The flag is no field
// of the record, hence its entry in ParametresHorsChamps below.
void ApresCreer(TAppelDeclare& a) {
  if (Parametre<bool>(a, u"APourClassePrevVide")) return;
  ServiceRequis<IServiceClassePrev>(a.Base)->InitialiserNiveau(a.Numero);
}

// The level of origin OCN_Util_NonDesigne, created when none has it.
uint32_t NiveauNonDesigne(TBaseXiSco* B) {
  TXiNiveau* t = B->XiNiveau();
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).OrigineCreation == OCN_Util_NonDesigne) return n;
  IPtr<IServiceNiveau> s = ServiceRequis<IServiceNiveau>(B);
  uint32_t n = 0;
  // Creer takes only the label and gives the number back in n, so the origin needs a second write.
  // Without it the search above would miss this level, and the next call would create another one.
  s->Creer(Charger(RS_NiveauNonDesigne), n);
  TypeNiveau r;
  t->LireExistant(n, r);
  r.OrigineCreation = OCN_Util_NonDesigne;
  s->Modifier(n, r);
  return n;
}

void InitialiserNiveau(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiClassePrev* t = B->XiClassePrev();
  TypeClassePrev k;
  t->LireExistant(a.Numero, k);
  // Makes the call repeatable: a level once set, by the user or by an earlier call, is not
  // recomputed from the name. The initial class stays without a level.
  if (k.NumeroNiveau != 0 || a.Numero == t->NumeroClassePrevInitiale()) return;
  const TypeOrigineCreationNiveau o = service_classe::NiveauDeNom(k.Nom);
  // Two cases end in the undesignated level: a name that gives no standard origin
  // (OCN_Utilisateur), and a standard origin for which GetNumeroStd returns 0.
  uint32_t LNiveau = o != OCN_Utilisateur ? B->XiNiveau()->GetNumeroStd(o) : 0;
  if (LNiveau == 0) LNiveau = NiveauNonDesigne(B);
  // Goes through the service and not straight to the table, so that the change gets the same
  // cascade as one asked for by a client.
  ServiceRequis<IServiceClassePrev>(B)->ModifierNiveau(a.Numero, LNiveau);
}

// Serves both the single and the table operation; each run handles the one class in a.Numero. A
// level of 0 is accepted by the declared links and is then passed on to the courses as well.
void ModifierNiveau(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LNiveau = Parametre<uint32_t>(a, u"ANumeroNiveau");
  TXiClassePrev* t = B->XiClassePrev();
  TypeClassePrev k;
  t->LireExistant(a.Numero, k);
  // Must be compared before the assignment below, otherwise the old level is lost and the cascade
  // would never run. The record is written even when the level is the same; only the cascade is
  // skipped.
  const bool LChange = k.NumeroNiveau != LNiveau;
  k.NumeroNiveau = LNiveau;
  t->Modifier(a.Numero, k);
  if (!LChange) return;
  const std::vector<uint32_t> LServices = B->XiServicePrevisionnel()->ListerParClassePrev(a.Numero);
  for (uint32_t s : LServices) {
    ServiceRequis<IServiceServicePrevisionnel>(B)->DetacherDAlignement(s, false);
    const uint32_t c = B->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(s);
    // A service without a forecast course gives 0 and r stays null, so it is detached but moves
    // nothing. A course already at the new level is not rewritten, for instance when an earlier
    // service of this loop has led to it.
    const TypeCoursPrevisionnel* r = c ? B->XiCoursPrevisionnel()->TrouverArticle(c) : nullptr;
    if (r && r->NumeroNiveau != LNiveau)
      ServiceRequis<IServiceCoursPrevisionnel>(B)->ModifierNiveau(c, LNiveau);
  }
}

// The MEF links and the forecast services go first.
void LibererClassePrev(TAppelDeclare& a) {
  // Runs before the deletion, while the lists by class can still be read from the links and
  // services that point to it. An empty list makes no service call.
  TBaseXiSco* B = a.Base;
  constexpr auto A = OOT_AnnulerSiErreur;
  const std::vector<uint32_t> LRelations =
      B->XiRelationClassePrevMEF()->ListerParClassePrev(a.Numero);
  if (!LRelations.empty())
    ServiceRequis<IServiceRelationClassePrevMEF>(B)->SupprimerTableau(LRelations, A);
  const std::vector<uint32_t> LServices = B->XiServicePrevisionnel()->ListerParClassePrev(a.Numero);
  if (!LServices.empty())
    ServiceRequis<IServiceServicePrevisionnel>(B)->SupprimerTableau(LServices, A);
}

// Holds the one operation that is not described in the declaration's list, because it works on the
// whole base and not on a given article. FBase is a plain pointer to the base that the factory
// receives, and is not released here.
class TMethodesClassePrev : public TObjetInterfacable, public TNonApplicable_IServiceClassePrev {
 public:
  TS_CLASSE(TMethodesClassePrev, TObjetInterfacable)
  TS_INTERFACES(IServiceClassePrev)
  explicit TMethodesClassePrev(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerAPartirDesClasses() override;

 private:
  void ReprendreMEF(uint32_t AClasse, uint32_t AClassePrev, uint32_t AEffectif);
  TBaseXiSco* FBase;
};

// Adds a forecast class for each class whose name is not yet known there. A second run therefore
// leaves existing forecast classes as they are, including their level and MEF links, and only
// completes the set. Valider is reached once all the classes are done.
void TMethodesClassePrev::CreerAPartirDesClasses() {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiClasse* tc = FBase->XiClasse();
  TXiClassePrev* tp = FBase->XiClassePrev();
  IPtr<IServiceClassePrev> s = ServiceRequis<IServiceClassePrev>(FBase);
  for (uint32_t n : tc->GetNumerosArticles()) {
    if (n == tc->NumeroClasseVide()) continue;
    const TypeClasse& k = tc->Article(n);
    if (tp->ChercherParNom(k.Nom) != 0) continue;
    TypeClassePrev p;
    tp->ValeursParDefaut(p);
    p.Nom = k.Nom;
    // If the class has no level, 0 is copied and the hook ApresCreerSurModele then derives one
    // from the name.
    p.NumeroNiveau = k.NumeroNiveau;
    uint32_t LCree = 0;
    s->CreerSurModele(p, LCree);
    // A head count of 0xFFFFFFFF is passed on as 0, so that it does not end up as a huge number in
    // the links; 28 is passed as 28.
    ReprendreMEF(n, LCree, k.Effectif == 0xFFFFFFFF ? 0 : k.Effectif);
  }
  LPortee.Valider();
}

// The class's MEF, each with the class's head count.
void TMethodesClassePrev::ReprendreMEF(uint32_t AClasse, uint32_t AClassePrev, uint32_t AEffectif) {
  TXiRelationClasseMEF* tm = FBase->XiRelationClasseMEF();
  TXiRelationClassePrevMEF* tr = FBase->XiRelationClassePrevMEF();
  // The head count is not shared out: a class of 28 with two MEF gives two links of 28 each, so
  // adding up the links counts its pupils twice.
  for (uint32_t m : tm->ListerParClasse(AClasse)) {
    const uint32_t LMEF = tm->Article(m).NumeroMEF;
    IPtr<IServiceRelationClassePrevMEF> s = ServiceRequis<IServiceRelationClassePrevMEF>(FBase);
    uint32_t LRelation = 0;
    // The new forecast class may already have a link to this MEF. It is then given the head count
    // instead of being doubled; LRelation stays 0 when there is none, and afterwards receives the
    // number of the link created.
    for (uint32_t r : tr->ListerParClassePrev(AClassePrev))
      if (tr->Article(r).NumeroMEF == LMEF) LRelation = r;
    if (LRelation != 0)
      s->ModifierEffectif(LRelation, AEffectif);
    else
      s->Creer(AClassePrev, LMEF, AEffectif, LRelation);
  }
}

constexpr auto& ClassesPrev = TableSco<&TBaseXiSco::XiClassePrev>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;

}  // namespace service_classe_prev

const TDeclarationService& DeclarationServiceClassePrev() {
  using enum TypeOperationDeclaree;
  using namespace service_classe_prev;
  // Built at the first call, then shared. The level hooks run after a creation because
  // InitialiserNiveau reads the stored record. ModifierNiveau replaces the default operation, so
  // it has to write the record itself. ModifierNom has no hook: renaming a class does not
  // recompute its level.
  static const TDeclarationService d{
      .Nom = u"TServiceClassePrev",
      .Interface = IServiceClassePrev::IID,
      .Table = &ClassesPrev,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Apres = &ApresCreerSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"APourClassePrevVide"},
                      .Apres = &ApresCreer},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"InitialiserNiveau",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &InitialiserNiveau},
                     {.Methode = u"ModifierNiveau",
                      .Genre = Modification,
                      .Remplacer = &ModifierNiveau},
                     {.Methode = u"ModifierNiveauTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierNiveau},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererClassePrev},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererClassePrev}},
      .Liens = {{u"ModifierNiveau", u"ANumeroNiveau", &Niveaux, TypeControleLien::ZeroOuExistant},
                {u"ModifierNiveauTableau", u"ANumeroNiveau", &Niveaux,
                 TypeControleLien::ZeroOuExistant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesClassePrev>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceClassePrev);

}  // namespace tessaron
