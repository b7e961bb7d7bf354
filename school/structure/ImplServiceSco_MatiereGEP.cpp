// The national subject copies of a base (IServiceMatiereGEP): the subjects
// of each establishment's national staging data. The setters check
// existence alone. A move to another establishment drops the links whose
// subject already has a national subject there. The transfer of whole
// establishments (administrators) moves each national subject; one that
// cannot move is merged into the destination's subject of the same code
// (its pupils, national MEF and teaching services that the twin lacks move
// to it) and deleted; one without a twin is kept where it was and
// journalled with its code and establishment, so that no staging data is
// lost silently. A deletion removes or dereferences the subject links and
// removes the other links. Rights are checked at dispatch. Main thread
// only.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_RelationMatiereEleveGEP.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEFGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_matiere_gep {

// The first three messages each belong to one step of Fusionner, the fourth to the final deletion.
// They tell the user which step refused the transfer, since Etape drops the original exception.
TS_RESOURCESTRING(RS_ElevesNonModifies,
                  u"RelationMatiereEleveGEP non modifiée après echec de transfert matière GEP vers "
                  u"un autre établissement");
TS_RESOURCESTRING(
    RS_MEFNonModifies,
    u"RelationMatiereMEFGEP non modifiée après echec de transfert matière GEP vers un "
    u"autre établissement");
TS_RESOURCESTRING(RS_ServicesNonModifies,
                  u"ServiceGEP non modifié après echec de transfert matière GEP vers un autre "
                  u"établissement");
TS_RESOURCESTRING(
    RS_MatiereGEPNonSupprimee,
    u"Matière GEP non supprimée après echec de transfert vers un autre établissement");
// The first placeholder takes the national subject's code, the second the identifier of the
// establishment it stays in.
TS_RESOURCESTRING(RS_MatiereGEPConservee,
                  u"Matière GEP {0} de l'établissement {1} conservée : ni transférée ni jumelle");

constexpr auto& MatieresGEP = TableSco<&TBaseXiSco::XiMatiereGEP>;
constexpr auto& Etablissements = TableSco<&TBaseXiSco::XiEtablissementBase>;

// The national subject's links whose subject already has one to a national
// subject of the establishment go; then it moves.
void ModifierEtablissementBase(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t E = Parametre<uint32_t>(a, u"ANumeroEtablissementBase");
  // The declaration turns the default control off for this operation, so the hook checks the
  // destination itself, before any link is removed.
  TCustomXi::VerifierArticleExiste(B->XiEtablissementBase(), E, false);
  TXiMatiereGEP* t = B->XiMatiereGEP();
  TypeMatiereGEP g;
  t->LireExistant(a.Numero, g);
  // Nothing to do when it is already there. Returning here also protects its links from the
  // removal of duplicates below.
  if (g.NumeroEtablissementBase == E) return;
  TXiRelationMatiereMatiereGEP* tr = B->XiRelationMatiereMatiereGEP();
  // The subjects that already reach the destination through another national subject. After the
  // move they would have two links to the same establishment.
  std::set<uint32_t> LDejaLa;
  for (uint32_t n : tr->GetNumerosArticles()) {
    const TypeRelationMatiereMatiereGEP& r = tr->Article(n);
    // The link being moved is left out, and the other national subject must exist before its
    // establishment is read.
    if (r.NumeroMatiereGEP != a.Numero && t->ArticleExiste(r.NumeroMatiereGEP) &&
        t->Article(r.NumeroMatiereGEP).NumeroEtablissementBase == E)
      LDejaLa.insert(r.NumeroMatiere);
  }
  std::vector<uint32_t> LDoublons;
  // If national subject 7 moves to an establishment that holds 9, a subject linked to both 7 and 9
  // loses its link to 7, while a subject linked to 7 alone keeps it.
  for (uint32_t n : ArticlesDontChampVaut(tr, u"NumeroMatiereGEP", a.Numero))
    if (LDejaLa.contains(tr->Article(n).NumeroMatiere)) LDoublons.push_back(n);
  if (!LDoublons.empty())
    ServiceRequis<IServiceRelationMatiereMatiereGEP>(B)->SupprimerTableau(LDoublons,
                                                                          OOT_AnnulerSiErreur);
  // The move is written after the duplicates have gone, so the two links do not coexist in the
  // destination.
  g.NumeroEtablissementBase = E;
  t->Modifier(a.Numero, g);
}

// Runs before the national subject is deleted, so that no link is left naming a missing record.
// Each service is requested only when its table has something to remove.
void SupprimerLiens(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t G = a.Numero;
  constexpr auto A = OOT_AnnulerSiErreur;
  auto De = [&](TXiClientServeur_* t) { return ArticlesDontChampVaut(t, u"NumeroMatiereGEP", G); };
  if (auto l = De(B->XiRelationMatiereMatiereGEP()); !l.empty()) {
    IPtr<IServiceRelationMatiereMatiereGEP> s = ServiceRequis<IServiceRelationMatiereMatiereGEP>(B);
    // The caller decides the fate of the subject links: deleted with the national subject, or kept
    // with their reference to it removed. The other three kinds of link are deleted in both cases.
    if (Parametre<bool>(a, u"ADeleteRelationGEP"))
      s->SupprimerTableau(l, A);
    else
      s->DeferencerGEPTableau(l, A);
  }
  if (auto l = De(B->XiRelationMatiereEleveGEP()); !l.empty())
    ServiceRequis<IServiceRelationMatiereEleveGEP>(B)->SupprimerTableau(l, A);
  if (auto l = De(B->XiRelationMatiereMEFGEP()); !l.empty())
    ServiceRequis<IServiceRelationMatiereMEFGEP>(B)->SupprimerTableau(l, A);
  // The national services call this field NumeroMatiere although it holds the national subject's
  // number, so the helper above cannot serve here.
  if (auto l = ArticlesDontChampVaut(B->XiServiceGEP(), u"NumeroMatiere", G); !l.empty())
    ServiceRequis<IServiceServiceGEP>(B)->SupprimerTableau(l, A);
}

// --- The transfer.

// The links of X that Y has no equivalent of, by the key ACle gives.
template <class R, class F>
std::vector<uint32_t> SansEquivalent(TXiSco<R>* t, const char16_t* AChamp, uint32_t X, uint32_t Y,
                                     F&& ACle) {
  // Y's keys are gathered first, then X's links are tested against them. If X has pupils 5 and 6
  // at rank 1 and Y has pupil 5 at rank 1, only the link of pupil 6 is returned; the other stays
  // on X and goes when X is deleted.
  std::set<decltype(ACle(std::declval<const R&>()))> LDeY;
  for (uint32_t n : ArticlesDontChampVaut(t, AChamp, Y)) LDeY.insert(ACle(t->Article(n)));
  std::vector<uint32_t> r;
  for (uint32_t n : ArticlesDontChampVaut(t, AChamp, X))
    if (!LDeY.contains(ACle(t->Article(n)))) r.push_back(n);
  return r;
}

// A step of the merge: a returned error or any exception refuses the
// transfer with the step's message.
template <class F>
void Etape(const TChaineRessource& AMessage, F&& AAppel) {
  // A step can fail in two ways, by throwing or by returning an error result, and both end in the
  // same exception. A null result counts as success.
  IPtr<IResultat> r;
  try {
    r = AAppel();
  } catch (...) {
    throw EEtapeRefusee(Charger(AMessage));
  }
  if (r && r->EstErreur()) throw EEtapeRefusee(Charger(AMessage));
}

// Moves to the twin Y the links of X it lacks. X itself is not deleted here; the caller does that
// once all merges are done, and the links left on X go with it.
void Fusionner(TBaseXiSco* B, uint32_t X, uint32_t Y) {
  // The array calls carry on past a failed record, so the error shows in the returned result,
  // which Etape then turns into a refusal.
  constexpr auto C = OOT_ContinuerSiErreur;
  // The rank is part of the key: the same pupil at another rank is a different link and is moved.
  const auto LEleves = SansEquivalent(
      B->XiRelationMatiereEleveGEP(), u"NumeroMatiereGEP", X, Y,
      [](const TypeRelationMatiereEleveGEP& r) { return std::tuple(r.NumeroEleveGEP, r.Rang); });
  if (!LEleves.empty())
    Etape(RS_ElevesNonModifies, [&] {
      return ServiceRequis<IServiceRelationMatiereEleveGEP>(B)->ModifierMatiereGEPTableau(LEleves,
                                                                                          Y, C);
    });
  const auto LMEF = SansEquivalent(B->XiRelationMatiereMEFGEP(), u"NumeroMatiereGEP", X, Y,
                                   [](const TypeRelationMatiereMEFGEP& r) {
                                     return std::tuple(r.NumeroMEFGEP, int(r.ModaliteDElection));
                                   });
  if (!LMEF.empty())
    Etape(RS_MEFNonModifies, [&] {
      return ServiceRequis<IServiceRelationMatiereMEFGEP>(B)->ModifierMatiereTableau(LMEF, Y, C);
    });
  // A national service counts as already present only when all six values match; a difference in
  // the group alone is enough to move it.
  const auto LServices =
      SansEquivalent(B->XiServiceGEP(), u"NumeroMatiere", X, Y, [](const TypeServiceGEP& r) {
        return std::tuple(r.NumeroEtablissement, r.NumeroProfesseur, int(r.ModaliteDElection),
                          r.NumeroModalite, r.NumeroGroupe, int(r.GenreGroupe));
      });
  if (!LServices.empty())
    Etape(RS_ServicesNonModifies, [&] {
      return ServiceRequis<IServiceServiceGEP>(B)->ModifierMatiereGEPTableau(LServices, Y, C);
    });
}

// Without an event journal the text is simply not recorded; the transfer goes on.
void Journaliser(const UString& ATexte) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", u"MatieresGEP", 1, ATexte, u"");
}

class TMethodesMatiereGEP : public TObjetInterfacable, public TNonApplicable_IServiceMatiereGEP {
 public:
  TS_CLASSE(TMethodesMatiereGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceMatiereGEP)
  explicit TMethodesMatiereGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) override;

 private:
  // Not owned; the base must outlive this object.
  TBaseXiSco* FBase;
};

void TMethodesMatiereGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) {
  TXiMatiereGEP* t = FBase->XiMatiereGEP();
  // As a set, an establishment given twice counts once, and the test on each national subject is
  // quick.
  const std::set<uint32_t> LEtablissements(ATableauEtablissements.begin(),
                                           ATableauEtablissements.end());
  // The numbers are collected before any move, because moving changes the very field the selection
  // reads.
  std::set<uint32_t> LMatieres;
  for (uint32_t n : t->GetNumerosArticles())
    if (LEtablissements.contains(t->Article(n).NumeroEtablissementBase)) LMatieres.insert(n);
  IPtr<IServiceMatiereGEP> s = ServiceRequis<IServiceMatiereGEP>(FBase);
  std::vector<uint32_t> LFusionnees;
  for (uint32_t n : LMatieres) {
    if (!t->ArticleExiste(n)) continue;
    // Any refusal of the move, whatever its cause, leads to the merge. The cause is not kept: what
    // follows depends only on whether a twin exists.
    try {
      s->ModifierEtablissementBase(n, ANumeroEtablissementDest);
      continue;
    } catch (...) {
      // The merge road.
    }
    const TypeMatiereGEP g = t->Article(n);
    // The twin is looked up when it is needed, so it may be a national subject moved a moment
    // earlier: when two establishments share a code, the first can move and the second, if
    // refused, merge into it.
    const uint32_t LJumelle = t->GetNumeroParCode(ANumeroEtablissementDest, g.Code);
    // The second test matters: merging a national subject into itself would then put it on the
    // list for deletion.
    if (LJumelle == 0 || LJumelle == n) {
      Journaliser(Format(
          RS_MatiereGEPConservee,
          {g.Code,
           U(std::to_string(FBase->XiEtablissementBase()->GetIdent(g.NumeroEtablissementBase)))}));
      continue;
    }
    Fusionner(FBase, n, LJumelle);
    // Deletion is put off so that all merged national subjects go in one call after the loop.
    LFusionnees.push_back(n);
  }
  if (LFusionnees.empty()) return;
  // The value true asks SupprimerLiens to delete the subject links instead of dereferencing them.
  // An error is raised as a refusal, like those of the merge steps.
  IPtr<IResultat> r = s->SupprimerTableau(LFusionnees, true, OOT_ContinuerSiErreur);
  if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_MatiereGEPNonSupprimee));
}

}  // namespace service_matiere_gep

const TDeclarationService& DeclarationServiceMatiereGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_matiere_gep;
  // The setters of this service turn the default control off, unlike those of the subjects
  // service; each relies on the pattern to write the field its method names.
  auto Setter = [](const char16_t* AMethode) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .ControlerParDefaut = false};
  };
  // Built once and shared. The transfer has no entry among the operations because
  // TMethodesMatiereGEP implements it, but its establishment parameters are still declared in the
  // links, the array through its elements.
  static const TDeclarationService d{
      .Nom = u"TServiceMatiereGEP",
      .Interface = IServiceMatiereGEP::IID,
      .Table = &MatieresGEP,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     Setter(u"ModifierMatricule"),
                     Setter(u"ModifierCode"),
                     Setter(u"ModifierLibelle"),
                     Setter(u"ModifierLibelleLong"),
                     Setter(u"ModifierETP"),
                     Setter(u"ModifierTraite"),
                     {.Methode = u"ModifierEtablissementBase",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierEtablissementBase},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerLiens},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerLiens}},
      .Liens = {{u"ModifierEtablissementBase", u"ANumeroEtablissementBase", &Etablissements,
                 TypeControleLien::Existant},
                {u"TransfererDEtablissementsVersEtablissement", u"ANumeroEtablissementDest",
                 &Etablissements},
                {u"TransfererDEtablissementsVersEtablissement", u"ATableauEtablissements.Elements",
                 &Etablissements}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesMatiereGEP>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMatiereGEP);

}  // namespace tessaron
