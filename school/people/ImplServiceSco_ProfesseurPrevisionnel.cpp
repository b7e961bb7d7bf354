// The forecast teacher lines (IServiceProfesseurPrevisionnel), declared on
// the frame. A line asks one teacher for a subject alignment; a father line
// (no alignment) stands for the lines below it taken by one teacher, the
// tree held by the relation service. Durations climb to the root as
// differences, a father's proposed teacher reaches every line below it, a
// changed unlocked line goes back to the undistributed state, and the
// wished teacher's level and subject relations follow the lines that wish
// him. Walks of the tree visit each line once: a damaged, looping tree ends
// them, journalled. Rights are checked at dispatch. Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfesseurPrevisionnel.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace service_professeur_previsionnel {

TS_RESOURCESTRING(RS_RegroupementAvecSoiMeme,
                  u"Une ligne ne peut pas être regroupée avec elle-même");
TS_RESOURCESTRING(
    RS_ArbrePrevisionnelEnBoucle,
    u"Prévisionnel des professeurs : l'arbre boucle sur la ligne %d, parcours arrêté");

// The order of a teacher-level relation while a line wishing the teacher
// has a class of the level, and once none has.
inline constexpr int32_t COrdreNiveauSouhaite = 1;
inline constexpr int32_t COrdreNiveauLibre = 2;

constexpr auto& Lignes = TableSco<&TBaseXiSco::XiProfesseurPrevisionnel>;
constexpr auto& Alignements = TableSco<&TBaseXiSco::XiAlignementMatierePrevisionnel>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;
constexpr auto& CoursPrevisionnels = TableSco<&TBaseXiSco::XiCoursPrevisionnel>;

bool EstPere(const TypeProfesseurPrevisionnel& ALigne) {
  return ALigne.NumeroAlignementMatiere == 0;
}

TypeProfesseurPrevisionnel Lire(TBaseXiSco* B, uint32_t n) {
  TypeProfesseurPrevisionnel r;
  B->XiProfesseurPrevisionnel()->LireExistant(n, r);
  return r;
}

void Ecrire(TBaseXiSco* B, uint32_t n, TypeProfesseurPrevisionnel& r) {
  B->XiProfesseurPrevisionnel()->Modifier(n, r);
}

IPtr<IServiceProfesseurPrevisionnel> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceProfesseurPrevisionnel>(B);
}

// A walk of the tree that met a line again: the tree is damaged (a
// relation made on a model can close a loop), the walk stops there.
void JournaliserBoucle(uint32_t ALigne) {
  const UString LTexte = Format(Charger(RS_ArbrePrevisionnelEnBoucle), {int64_t(ALigne)});
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, LTexte);
    return;
  }
  SignalerAnomalie(LTexte);
}

// The father line of n, 0 when it has none (or one that is no line).
uint32_t Pere(TBaseXiSco* B, uint32_t n) {
  TXiRelationProfesseurPrevisionnel* r = B->XiRelationProfesseurPrevisionnel();
  const uint32_t LRelation = r->ChercherRelationDuFils(n);
  if (LRelation == 0) return 0;
  const uint32_t LPere = r->Article(LRelation).NumeroPere;
  return B->XiProfesseurPrevisionnel()->ArticleExiste(LPere) ? LPere : 0;
}

// The lines below n, n itself left out when a looping tree brings it back.
std::vector<uint32_t> Descendants(TBaseXiSco* B, uint32_t n) {
  std::vector<uint32_t> d = B->XiRelationProfesseurPrevisionnel()->EnsembleDescendants(n);
  if (std::erase(d, n) != 0) JournaliserBoucle(n);
  return d;
}

template <class T>
const T& P(TAppelDeclare& a, UStringView ANom) {
  return Parametre<T>(a, ANom);
}

// --- Creation.

void PreparerCreation(TAppelDeclare& a) {
  auto& r = *static_cast<TypeProfesseurPrevisionnel*>(a.Enregistrement);
  TRequetesPrevisionnels* q = a.Base->RequetesPrevisionnels();
  r.Duree = q->GetDureeCoursPrevisionnel(P<uint32_t>(a, u"ANumeroCoursPrevisionnel"), true);
  r.NumeroDiscipline =
      q->DisciplineDeProfesseurPourAlignement(r.NumeroProfSouhaite, r.NumeroAlignementMatiere);
  r.ProfDeLaDiscipline = r.NumeroDiscipline != 0;
}

// The wished teacher teaches the levels of the new line's classes (a
// relation made by hand is left alone) and its subject.
void RelierProfesseurSouhaite(TBaseXiSco* B, uint32_t ALigne) {
  const TypeProfesseurPrevisionnel l = Lire(B, ALigne);
  const uint32_t T = l.NumeroProfSouhaite;
  if (!B->XiProfesseur()->ArticleExiste(T)) return;
  TXiRelationProfNiveau* rn = B->XiRelationProfNiveau();
  const IPtr<IServiceRelationProfNiveau> sn = ServiceRequis<IServiceRelationProfNiveau>(B);
  for (uint32_t c : B->RequetesPrevisionnels()->ClassesDeProfesseurPrevisionnel(ALigne)) {
    const TypeClassePrev* cp = B->XiClassePrev()->TrouverArticle(c);
    if (!cp || !B->XiNiveau()->ArticleExiste(cp->NumeroNiveau)) continue;
    const uint32_t LRelation = rn->ChercherRelation(T, cp->NumeroNiveau);
    if (LRelation == 0) {
      uint32_t LCree = 0;
      sn->Creer(T, cp->NumeroNiveau, COrdreNiveauSouhaite, false, LCree);
    } else if (!rn->Article(LRelation).CreationManuelle) {
      sn->ModifierOrdre(LRelation, COrdreNiveauSouhaite);
    }
  }
  const TypeAlignementMatierePrevisionnel* am =
      B->XiAlignementMatierePrevisionnel()->TrouverArticle(l.NumeroAlignementMatiere);
  if (!am || !B->XiMatiere()->ArticleExiste(am->NumeroMatiere) ||
      B->XiRelationProfMatiere()->ChercherRelation(T, am->NumeroMatiere) != 0)
    return;
  uint32_t LCree = 0;
  ServiceRequis<IServiceRelationProfMatiere>(B)->Creer(T, am->NumeroMatiere, false, LCree);
}

void ApresCreation(TAppelDeclare& a) {
  RelierProfesseurSouhaite(a.Base, a.Numero);
}

// --- State and teachers.

void ModifierEtatServiceEtProfs(TAppelDeclare& a) {
  TypeProfesseurPrevisionnel r = Lire(a.Base, a.Numero);
  r.EtatService = P<TypeEtatServiceRepart>(a, u"AEtatService");
  r.CauseEchec = P<TypeCauseEchecRepart>(a, u"ACauseEchec");
  r.NumeroProfSouhaite = P<uint32_t>(a, u"ANumeroProfSouhaite");
  Ecrire(a.Base, a.Numero, r);
  Service(a.Base)->ModifierProfPropose(a.Numero, P<uint32_t>(a, u"ANumeroProfPropose"));
}

void ModifierChangementEtatProfPrevisionnel(TAppelDeclare& a) {
  TypeProfesseurPrevisionnel r = Lire(a.Base, a.Numero);
  r.EstRattache = P<bool>(a, u"AEstRattache");
  r.EtatService = P<TypeEtatServiceRepart>(a, u"AEtatService");
  r.CauseEchec = P<TypeCauseEchecRepart>(a, u"ACauseEchec");
  Ecrire(a.Base, a.Numero, r);
  Service(a.Base)->ModifierProfPropose(a.Numero, P<uint32_t>(a, u"ANumeroProfPropose"));
}

void ModifierChangementEtatProfSouhaite(TAppelDeclare& a) {
  TypeProfesseurPrevisionnel r = Lire(a.Base, a.Numero);
  r.EstRattache = P<bool>(a, u"AEstRattache");
  r.EtatService = P<TypeEtatServiceRepart>(a, u"AEtatService");
  r.CauseEchec = P<TypeCauseEchecRepart>(a, u"ACauseEchec");
  r.NumeroProfSouhaite = P<uint32_t>(a, u"ANumeroProfSouhaite");
  Ecrire(a.Base, a.Numero, r);
}

// A father's proposal is written on every line below it, each once.
void ModifierProfPropose(TAppelDeclare& a) {
  const uint32_t LProf = P<uint32_t>(a, u"ANumeroProfPropose");
  TypeProfesseurPrevisionnel r = Lire(a.Base, a.Numero);
  r.NumeroProfPropose = LProf;
  Ecrire(a.Base, a.Numero, r);
  if (!EstPere(r)) return;
  for (uint32_t d : Descendants(a.Base, a.Numero)) {
    TypeProfesseurPrevisionnel f = Lire(a.Base, d);
    f.NumeroProfPropose = LProf;
    Ecrire(a.Base, d, f);
  }
}

// --- Durations.

// The line and its ancestors up to the root, each once.
std::vector<uint32_t> LigneEtAncetres(TBaseXiSco* B, uint32_t n) {
  std::vector<uint32_t> LChaine;
  TypeEnsembleCardinal LVus;
  for (uint32_t x = n; x != 0; x = Pere(B, x)) {
    if (!LVus.Add(x)) {
      JournaliserBoucle(x);
      break;
    }
    LChaine.push_back(x);
  }
  return LChaine;
}

// The difference ADuree on the line and each ancestor, the root first;
// each line was read before any write, as the walk up the tree reads them,
// and an unlocked one goes back to the undistributed state without
// proposal (a father's giving it to the lines below).
void AppliquerDifferenceDuree(TBaseXiSco* B, uint32_t n, TypeDuree ADuree) {
  if (ADuree.ComparerAvec(0.0) == 0) return;
  const std::vector<uint32_t> LChaine = LigneEtAncetres(B, n);
  std::vector<TypeProfesseurPrevisionnel> LLues;
  LLues.reserve(LChaine.size());
  for (uint32_t x : LChaine) LLues.push_back(Lire(B, x));
  const IPtr<IServiceProfesseurPrevisionnel> s = Service(B);
  for (size_t i = LChaine.size(); i-- > 0;) {
    TypeProfesseurPrevisionnel& r = LLues[i];
    const TypeEtatServiceRepart LEtat = r.EtatService;
    r.Duree.Inc(ADuree);
    if (r.Duree.ComparerAvec(0.0) < 0) r.Duree = TypeDuree();
    Ecrire(B, LChaine[i], r);
    if (LEtat != VerrouilleRepart)
      s->ModifierChangementEtatProfPrevisionnel(LChaine[i], false, NonAttribue, r.CauseEchec, 0);
  }
}

void ModifierDuree(TAppelDeclare& a) {
  AppliquerDifferenceDuree(a.Base, a.Numero, P<TypeDuree>(a, u"ADuree"));
}

void InitialiserDuree(TAppelDeclare& a) {
  TypeDuree d = P<TypeDuree>(a, u"ADuree");
  d.Dec(Lire(a.Base, a.Numero).Duree);
  AppliquerDifferenceDuree(a.Base, a.Numero, d);
}

// --- Grouping.

// AFils joins the father line APere, which grows by its duration; APere then
// keeps its proposal only when AFils had the same.
void RattacherAuPere(TBaseXiSco* B, uint32_t APere, uint32_t AFils) {
  const TypeProfesseurPrevisionnel f = Lire(B, AFils);
  uint32_t LCree = 0;
  ServiceRequis<IServiceRelationProfesseurPrevisionnel>(B)->Creer(APere, AFils, LCree);
  AppliquerDifferenceDuree(B, APere, f.Duree);
  const TypeProfesseurPrevisionnel p = Lire(B, APere);
  const uint32_t LPropose = p.NumeroProfPropose == f.NumeroProfPropose ? p.NumeroProfPropose : 0;
  Service(B)->ModifierChangementEtatProfPrevisionnel(APere, false, NonAttribue, ceInconnu,
                                                     LPropose);
}

// The father line's lines below it grouped with AAutre, once the father is gone.
void RegrouperDescendants(TBaseXiSco* B, uint32_t APere, uint32_t AAutre) {
  const std::vector<uint32_t> d = Descendants(B, APere);
  const IPtr<IServiceProfesseurPrevisionnel> s = Service(B);
  s->Supprimer(APere);
  if (!d.empty()) s->RegroupementTableau(d, AAutre, OOT_AnnulerSiErreur);
}

template <class F>
uint32_t Commun(const TypeProfesseurPrevisionnel& A, const TypeProfesseurPrevisionnel& B, F ff) {
  return ff(A) == ff(B) ? ff(A) : 0;
}

// A new father line over A and B, leaving their former fathers.
void CreerPereCommun(TBaseXiSco* B, uint32_t AA, uint32_t AB) {
  TXiRelationProfesseurPrevisionnel* rel = B->XiRelationProfesseurPrevisionnel();
  const IPtr<IServiceRelationProfesseurPrevisionnel> sr =
      ServiceRequis<IServiceRelationProfesseurPrevisionnel>(B);
  if (Pere(B, AA) && Pere(B, AB)) {
    sr->Supprimer(rel->ChercherRelationDuFils(AA), true);
    sr->Supprimer(rel->ChercherRelationDuFils(AB), true);
  }
  const TypeProfesseurPrevisionnel a = Lire(B, AA), b = Lire(B, AB);
  TypeProfesseurPrevisionnel f;
  B->XiProfesseurPrevisionnel()->ValeursParDefaut(f);
  f.Duree = a.Duree;
  f.Duree.Inc(b.Duree);
  f.NumeroProfSouhaite = Commun(a, b, [](const auto& x) { return x.NumeroProfSouhaite; });
  f.NumeroProfPropose = Commun(a, b, [](const auto& x) { return x.NumeroProfPropose; });
  f.NumeroDiscipline = Commun(a, b, [](const auto& x) { return x.NumeroDiscipline; });
  f.ProfDeLaDiscipline = f.NumeroDiscipline != 0;
  const IPtr<IServiceProfesseurPrevisionnel> s = Service(B);
  uint32_t LPere = 0, LCree = 0;
  s->CreerSurModele(f, LPere);
  sr->Creer(LPere, AA, LCree);
  sr->Creer(LPere, AB, LCree);
  s->ModifierChangementEtatProfPrevisionnel(AA, false, NonAttribue, ceInconnu, a.NumeroProfPropose);
  s->ModifierChangementEtatProfPrevisionnel(AB, false, NonAttribue, ceInconnu, b.NumeroProfPropose);
}

void Regroupement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LA = a.Numero;
  const uint32_t LB = P<uint32_t>(a, u"ANumeroProfesseurPrevARegrouper");
  if (LA == LB) throw Exception(Charger(RS_RegroupementAvecSoiMeme));
  const TypeProfesseurPrevisionnel ra = Lire(B, LA);
  const TypeProfesseurPrevisionnel rb = Lire(B, LB);
  if (EstPere(ra)) return RegrouperDescendants(B, LA, LB);
  if (EstPere(rb)) return RegrouperDescendants(B, LB, LA);
  const uint32_t FA = Pere(B, LA), FB = Pere(B, LB);
  if (FA != 0 && FA == FB) {
    a.Ignorer = true;
    return;
  }
  if (FA != 0 && FB == 0) return RattacherAuPere(B, FA, LB);
  if (FB != 0 && FA == 0) return RattacherAuPere(B, FB, LA);
  CreerPereCommun(B, LA, LB);
}

// --- Deletion.

void Supprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypeProfesseurPrevisionnel r = Lire(B, a.Numero);
  TXiRelationProfesseurPrevisionnel* rel = B->XiRelationProfesseurPrevisionnel();
  // A father's relations below it, and for every line the one that makes
  // it a child: a father that is itself a child, left in its own father's
  // relation, could not be deleted.
  std::vector<uint32_t> LRelations;
  if (EstPere(r))
    for (uint32_t x : rel->EnsembleRelationsDescendantes(a.Numero)) LRelations.push_back(x);
  if (const uint32_t LRelation = rel->ChercherRelationDuFils(a.Numero);
      LRelation != 0 &&
      std::find(LRelations.begin(), LRelations.end(), LRelation) == LRelations.end())
    LRelations.push_back(LRelation);
  if (!LRelations.empty())
    ServiceRequis<IServiceRelationProfesseurPrevisionnel>(B)->SupprimerTableau(LRelations, false,
                                                                               OOT_AnnulerSiErreur);
  const uint32_t T = r.NumeroProfSouhaite;
  std::vector<uint32_t> LNiveaux;
  if (!EstPere(r) && B->XiProfesseur()->ArticleExiste(T))
    LNiveaux = B->RequetesPrevisionnels()->NiveauxDeProfesseurPrevisionnel(a.Numero);
  B->XiProfesseurPrevisionnel()->Supprimer(a.Numero);
  TXiRelationProfNiveau* rn = B->XiRelationProfNiveau();
  for (uint32_t L : LNiveaux) {
    const uint32_t LRelation = rn->ChercherRelation(T, L);
    if (LRelation == 0) continue;
    const TypeRelationProfNiveau& x = rn->Article(LRelation);
    if (x.CreationManuelle || x.Ordre == COrdreNiveauLibre ||
        B->RequetesPrevisionnels()->EstSouhaiteSurNiveau(T, L))
      continue;
    ServiceRequis<IServiceRelationProfNiveau>(B)->ModifierOrdre(LRelation, COrdreNiveauLibre);
  }
}

}  // namespace service_professeur_previsionnel

const TDeclarationService& DeclarationServiceProfesseurPrevisionnel() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_professeur_previsionnel;
  using TOp = TOperationDeclaree;
  // A hook written once serves the scalar operation and its array form.
  auto Remplace = [](const char16_t* AMethode, TOp::THook AHook, bool ATableau = false) {
    return TOp{.Methode = AMethode,
               .Genre = Modification,
               .Tableau = ATableau,
               .SansSucces = ATableau,
               .ControlerParDefaut = false,
               .Remplacer = std::move(AHook)};
  };
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp, bool ATableau) {
    return TOp{.Methode = AMethode,
               .Genre = Modification,
               .Champ = AChamp,
               .Tableau = ATableau,
               .SansSucces = ATableau,
               .ControlerParDefaut = false};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceProfesseurPrevisionnel",
      .Interface = IServiceProfesseurPrevisionnel::IID,
      .Table = &Lignes,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"ANumeroCoursPrevisionnel"},
                      .Avant = &PreparerCreation,
                      .Apres = &ApresCreation},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     Remplace(u"ModifierEtatServiceEtProfs", &ModifierEtatServiceEtProfs),
                     Remplace(u"ModifierChangementEtatProfPrevisionnel",
                              &ModifierChangementEtatProfPrevisionnel),
                     Remplace(u"ModifierChangementEtatProfSouhaite",
                              &ModifierChangementEtatProfSouhaite),
                     Champ(u"ModifierProfDeLaDiscipline", u"ProfDeLaDiscipline", false),
                     Champ(u"ModifierDiscipline", u"NumeroDiscipline", false),
                     Remplace(u"ModifierProfPropose", &ModifierProfPropose),
                     Champ(u"ModifierProfSouhaite", u"NumeroProfSouhaite", false),
                     Remplace(u"ModifierDuree", &ModifierDuree),
                     Remplace(u"InitialiserDuree", &InitialiserDuree),
                     Champ(u"ModifierEstRattache", u"EstRattache", false),
                     Remplace(u"Regroupement", &Regroupement),
                     Remplace(u"RegroupementTableau", &Regroupement, true),
                     Remplace(u"ModifierEtatServiceEtProfsTableau", &ModifierEtatServiceEtProfs,
                              true),
                     Remplace(u"ModifierChangementEtatTableauProfPrevisionnel",
                              &ModifierChangementEtatProfPrevisionnel, true),
                     Remplace(u"ModifierChangementEtatTableauProfSouhaite",
                              &ModifierChangementEtatProfSouhaite, true),
                     Champ(u"ModifierDisciplineTableau", u"NumeroDiscipline", true),
                     Remplace(u"ModifierProfProposeTableau", &ModifierProfPropose, true),
                     Champ(u"ModifierProfSouhaiteTableau", u"NumeroProfSouhaite", true),
                     Remplace(u"InitialiserDureeTableau", &InitialiserDuree, true),
                     Champ(u"ModifierEstRattacheTableau", u"EstRattache", true),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Remplacer = &Supprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &Supprimer}},
      .Liens =
          {{u"Creer", u"ANumeroAlignementMatiere", &Alignements, Existant},
           {u"Creer", u"ANumeroProfSouhaite", &Professeurs, ZeroOuExistant},
           {u"ModifierEtatServiceEtProfs", u"ANumeroProfSouhaite", &Professeurs, ZeroOuExistant},
           {u"ModifierEtatServiceEtProfs", u"ANumeroProfPropose", &Professeurs, ZeroOuExistant},
           {u"ModifierChangementEtatProfPrevisionnel", u"ANumeroProfPropose", &Professeurs,
            ZeroOuExistant},
           {u"ModifierChangementEtatProfSouhaite", u"ANumeroProfSouhaite", &Professeurs,
            ZeroOuExistant},
           {u"ModifierProfPropose", u"ANumeroProfPropose", &Professeurs, ZeroOuExistant},
           {u"ModifierProfSouhaite", u"ANumeroProfSouhaite", &Professeurs, ZeroOuExistant},
           {u"Regroupement", u"ANumeroProfesseurPrevARegrouper", &Lignes, Existant},
           // Bound for the wire only: the array forms check through
           // their scalar operation's hook or not at all.
           {u"Creer", u"ANumeroCoursPrevisionnel", &CoursPrevisionnels},
           {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines},
           {u"RegroupementTableau", u"ANumeroProfesseurPrevARegrouper", &Lignes},
           {u"ModifierEtatServiceEtProfsTableau", u"ANumeroProfSouhaite", &Professeurs},
           {u"ModifierEtatServiceEtProfsTableau", u"ANumeroProfPropose", &Professeurs},
           {u"ModifierChangementEtatTableauProfPrevisionnel", u"ANumeroProfPropose", &Professeurs},
           {u"ModifierChangementEtatTableauProfSouhaite", u"ANumeroProfSouhaite", &Professeurs},
           {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines},
           {u"ModifierProfProposeTableau", u"ANumeroProfPropose", &Professeurs},
           {u"ModifierProfSouhaiteTableau", u"ANumeroProfSouhaite", &Professeurs}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProfesseurPrevisionnel);

}  // namespace tessaron
