// The progressions (IServiceProgression): a plan of a subject for a level,
// created plain (optionally with the default folders), for a teacher, or
// once per level, subject and exact teaching team of the grading services;
// its root folders copied into another; its title, reference and
// publication changed; removed for one teacher or whole. A teacher leaves
// a progression through his own relation only: the progression goes with
// it when it was its only one, and the others become owners when he was
// the only owner. A teacher's connection acts for itself and removes whole
// only progressions no other teacher shares. Main thread only.
#include <algorithm>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

// Meant for a teacher who asks for a whole deletion. SupprimerPourLeProfesseur is the way the
// message points to, as it takes only his own relation when others remain.
TS_RESOURCESTRING(RS_ProgressionPartagee,
                  u"La progression est partagée avec d'autres professeurs : seul son retrait "
                  u"pour vous-même est permis");

namespace service_progression {

// Progressions is the table the declared operations work on; with the four tables below it also
// serves the link declarations, which tie each number parameter to its table.
constexpr auto& Progressions = TableSco<&TBaseXiSco::XiProgression>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;

// The service as it is served, not a direct C++ call: a call made through it goes by the
// declaration, with its links and its Avant, Apres and Remplacer steps. Creer called this way
// still runs ArborescenceParDefaut.
IPtr<IServiceProgression> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceProgression>(B);
}

// After a plain creation: the default folders, when asked.
void ArborescenceParDefaut(TAppelDeclare& AAppel) {
  // This parameter and the teacher's number are not fields of the progression's record, hence
  // their place in ParametresHorsChamps; they are read from the call itself. The folders need the
  // new progression's number, so the step comes after the creation.
  if (!Parametre<bool>(AAppel, u"AArborescenceParDefaut")) return;
  ServiceRequis<IServiceDossierProgression>(AAppel.Base)
      ->CreerParDefaut(
          AAppel.Numero,
          ProfesseurDeLAppel(AAppel.Base, Parametre<uint32_t>(AAppel, u"ANumeroProfesseur")));
}

// A teacher's own connection may not take away what other teachers share.
void RefuserProgressionPartagee(TBaseXiSco* B, uint32_t AProgression) {
  // Only a direct request is checked. A deletion started inside another declared call, as
  // SupprimerPourLeProfesseur does for the last teacher, has been decided by that call.
  if (AppelDeclareImbrique()) return;
  const TypeAuteurRequete a = AuteurDeLaRequete(B);
  if (a.Genre != GIA_Professeur) return;
  // One other teacher is enough. For teacher 5, a progression of teacher 5 alone passes, one of 5
  // and 8 is refused at 8, and one without any teacher passes.
  for (uint32_t t :
       B->XiRelationProgressionProfesseur()->ListerProfesseursDeLaProgression(AProgression))
    if (t != a.Numero) throw EArgumentInvalide(Charger(RS_ProgressionPartagee));
}

// Before a progression is deleted: all its folders (the root folders first,
// each with its tree, then any a broken tree left), then its teachers'
// relations.
void SupprimerDependances(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t P = AAppel.Numero;
  const bool X = Parametre<bool>(AAppel, u"ASuppressionFichierExterne");
  // Comes before the first deletion, so that a refusal leaves folders and relations as they were.
  RefuserProgressionPartagee(B, P);
  TXiDossierProgression* td = B->XiDossierProgression();
  std::vector<uint32_t> LDossiers;
  std::vector<uint32_t> LAutres;
  // Sorts each folder into the roots or the others, then the others are put after the roots.
  // Deleting a root takes its tree, so most of the second group is normally gone when its turn
  // comes.
  for (uint32_t d : td->ListerDossiersDeLaProgression(P))
    (B->XiRelationDossierProgression()->EstDossierRacine(d) ? LDossiers : LAutres).push_back(d);
  LDossiers.insert(LDossiers.end(), LAutres.begin(), LAutres.end());
  if (!LDossiers.empty()) {
    IPtr<IServiceDossierProgression> sd = ServiceRequis<IServiceDossierProgression>(B);
    // The list was made before any deletion, and a folder on it may have left with its root;
    // asking again for such a folder would be a call on a missing article.
    for (uint32_t d : LDossiers)
      if (td->ArticleExiste(d)) sd->Supprimer(d, X);
  }
  const std::vector<uint32_t> LRelations =
      B->XiRelationProgressionProfesseur()->ListerRelationsDeLaProgression(P);
  if (LRelations.empty()) return;
  IPtr<IServiceRelationProgressionProfesseur> sr =
      ServiceRequis<IServiceRelationProgressionProfesseur>(B);
  // The relations are removed directly, not through SupprimerRelation: the whole progression is
  // going, so there is no ownership to hand on.
  for (uint32_t r : LRelations) sr->Supprimer(r);
}

// A teacher's relation goes; when he was the only owner, the others own
// the progression.
void SupprimerRelation(TBaseXiSco* B, uint32_t ARelation) {
  TXiRelationProgressionProfesseur* t = B->XiRelationProgressionProfesseur();
  const TypeRelationProgressionProfesseur r = t->Article(ARelation);
  IPtr<IServiceRelationProgressionProfesseur> sr =
      ServiceRequis<IServiceRelationProgressionProfesseur>(B);
  // Takes effect only when this relation is the single owner's. With A owner and B and C not, all
  // three become owners and A then goes, leaving B and C; with A and B both owners, nothing
  // changes. The array includes the relation about to be removed, which does no harm since it goes
  // next.
  if (r.Proprietaire && t->ListerProprietairesDeLaProgression(r.NumeroProgression).Count() == 1)
    sr->ModifierProprieteTableau(t->ListerRelationsDeLaProgression(r.NumeroProgression), true,
                                 OOT_ContinuerSiErreur);
  // Last on purpose: with the relation removed first, the progression would stand for a moment
  // without an owner, and the count above would no longer find the one who leaves.
  sr->Supprimer(ARelation);
}

// The teacher's relation must exist; the progression goes when it was the
// only one.
void SupprimerPourLeProfesseur(TAppelDeclare& AAppel) {
  // Replaces the declared deletion for both the single and the array form, since what has to go is
  // either one relation or the whole progression.
  TBaseXiSco* B = AAppel.Base;
  const uint32_t P = AAppel.Numero;
  TCustomXi::VerifierArticleExiste(B->XiProgression(), P, false);
  const uint32_t T = ProfesseurDeLAppel(B, Parametre<uint32_t>(AAppel, u"ANumeroProfesseur"));
  TXiRelationProgressionProfesseur* t = B->XiRelationProgressionProfesseur();
  // Without a teacher no search is made and R stays 0, so the check below deals with that case and
  // with a teacher who has no relation to P.
  const uint32_t R = T ? t->ChercherRelation(P, T) : 0;
  TCustomXi::VerifierArticleExiste(t, R, false);
  // R has just been verified, so the count includes it: above 1 means another relation remains
  // after this one, and exactly 1 means that R is the last.
  if (t->ListerRelationsDeLaProgression(P).size() > 1) {
    SupprimerRelation(B, R);
    return;
  }
  // The whole deletion is declared in array form only, hence an array of one. R is not removed
  // here: SupprimerDependances takes it with the folders before the progression goes.
  const std::vector<uint32_t> l{P};
  Moi(B)->SupprimerTableau(l, Parametre<bool>(AAppel, u"ASuppressionFichierExterne"),
                           OOT_AnnulerSiErreur);
}

// Holds the methods that are written out instead of being described as an operation on one record.
// They create and delete through the served interfaces, so the declared checks and steps apply to
// their inner calls too. The declaration's MethodesPropres makes the instance.
class TMethodesProgression : public TObjetInterfacable, public TNonApplicable_IServiceProgression {
 public:
  TS_CLASSE(TMethodesProgression, TObjetInterfacable)
  TS_INTERFACES(IServiceProgression)
  explicit TMethodesProgression(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerDeProfesseur(uint32_t ANumeroProfesseur, const UString& ATitre, uint32_t ANumeroNiveau,
                         uint32_t ANumeroMatiere, const UString& AReferenceBO,
                         bool AArborescenceParDefaut, uint32_t& ANumeroCree) override {
    // Cleared first, and set only after Valider: a caller that catches an exception does not find
    // the number of a progression that was not kept.
    ANumeroCree = 0;
    // One scope holds the progression, its folders and the relation, so that a failure on the
    // relation does not leave a progression without its teacher.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t T = ProfesseurDeLAppel(B, ANumeroProfesseur);
    // Checks the teacher the call really acts for, who may differ from the number sent. It is
    // needed because Creer itself accepts 0 as teacher.
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), T, false);
    uint32_t p = 0, r = 0;
    Moi(B)->Creer(ATitre, ANumeroNiveau, ANumeroMatiere, T, AReferenceBO, AArborescenceParDefaut,
                  p);
    // Creer uses the teacher only for the default folders; the tie between teacher and progression
    // is made here, as an owner.
    ServiceRequis<IServiceRelationProgressionProfesseur>(B)->Creer(p, T, true, r);
    LPortee.Valider();
    ANumeroCree = p;
  }

  // Once per level, subject and exact team, looked for among the progressions
  // of the team's lowest-numbered teacher.
  void CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiService(), ANumeroService, false);
    TypeEnsembleCardinal LEnsemble;
    B->XiService()->EnsembleProfesseursDuService(ANumeroService, LEnsemble);
    std::vector<uint32_t> L;
    // Zero numbers are left out, as they name no teacher and would spoil both the comparison of
    // teams and the choice of the first teacher.
    for (uint32_t t : LEnsemble.GetItems())
      if (t) L.push_back(t);
    // The order matters twice: L.front() becomes the lowest number, and two vectors compare equal
    // only when their elements stand in the same order.
    std::sort(L.begin(), L.end());
    const uint32_t N = B->RequetesServiceNotation()->GetNumeroNiveauDuService(ANumeroService);
    const uint32_t M = B->XiService()->GetNumeroMatiereDuService(ANumeroService);
    // Without a teacher, a level or a subject there is nothing to build from. The method returns
    // without an error and without touching ANumeroCree.
    if (L.empty() || N == 0 || M == 0) return;
    TXiRelationProgressionProfesseur* tr = B->XiRelationProgressionProfesseur();
    // Searching one teacher's progressions is enough, since a progression with the same team has a
    // relation to each of its members.
    for (uint32_t e : tr->ListerProgressionsDuProfesseurPourNiveauEtMatiere(L.front(), N, M)) {
      std::vector<uint32_t> LEquipe = tr->ListerProfesseursDeLaProgression(e);
      std::sort(LEquipe.begin(), LEquipe.end());
      // Both lists are sorted, so this asks for exactly the same team. For a team of 3 and 7, a
      // progression of 3, 7 and 9 or of 3 alone does not count, and a new one is made. When a
      // match is found, ANumeroCree keeps the value it came with.
      if (LEquipe == L) return;
    }
    ANumeroCree = CreerPourLEquipe(L, N, M);
    LPortee.Valider();
  }

  // No level of its own: a failing service leaves those before it made.
  void CreerParDefaut() override {
    // Each service is handled through the served method, which opens a scope of its own and looks
    // for an existing progression. Running this again therefore adds nothing for a team already
    // provided for, and two services with the same level, subject and team share one progression.
    IPtr<IServiceProgression> moi = Moi(B);
    TXiService* ts = B->XiService();
    for (uint32_t s : ts->GetNumerosArticles())
      if (ts->Article(s).GenreService == GS_Matiere) {
        // The created number is not used; the variable is there because the method asks for one.
        uint32_t n = 0;
        moi->CreerParDefautDeService(s, n);
      }
  }

  // Each root folder after the destination's last folder as it stands
  // before its copy.
  void CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce,
                                    uint32_t ANumeroProgressionDest,
                                    uint32_t ANumeroProfesseur) override {
    // All the copies belong to one scope: an exception on a later folder also gives up the folders
    // copied before it.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiProgression(), ANumeroProgressionSrce, false);
    TCustomXi::VerifierArticleExiste(B->XiProgression(), ANumeroProgressionDest, false);
    const uint32_t T = ProfesseurDeLAppel(B, ANumeroProfesseur);
    TXiDossierProgression* td = B->XiDossierProgression();
    IPtr<IServiceDossierProgression> sd = ServiceRequis<IServiceDossierProgression>(B);
    for (uint32_t f : td->ListerDossiersRacinesDeLaProgression(ANumeroProgressionSrce)) {
      if (!B->XiRelationDossierProgression()->EstDossierRacine(f)) continue;
      uint32_t n = 0;
      // DernierOrdre is asked again at each turn, because the copy just made may have changed it.
      // A value read once before the loop would give every copied folder the same place.
      sd->CopierSurProgression(f, 0, ANumeroProgressionDest, T,
                               td->DernierOrdre(ANumeroProgressionDest), n);
    }
    LPortee.Valider();
  }

  // The array holds teachers: the result names them. A teacher's connection
  // removes itself, whoever the elements name.
  IPtr<IResultat> SupprimerPourLesProfesseursTableau(
      std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroProgression,
      bool ASuppressionFichierExterne, const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceProgression> moi = Moi(B);
    // Each element runs the full single removal, so the remaining relations are counted anew. For
    // a progression of 3 and 7 and an array of both, sent from a connection that is not a
    // teacher's, 3 loses his relation, 7 becoming owner if 3 was the only one; then 7 is the last
    // and the progression is deleted.
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatSuppressionTableauPartielle(0), B->XiProfesseur(), ATableauProfesseurs,
        AOption, [&](uint32_t t) {
          moi->SupprimerPourLeProfesseur(ANumeroProgression, ProfesseurDeLAppel(B, t),
                                         ASuppressionFichierExterne);
        });
  }

 private:
  // Titled "<level> - <subject>", every teacher of L an owner.
  uint32_t CreerPourLEquipe(const std::vector<uint32_t>& L, uint32_t N, uint32_t M) {
    // N and M have to be numbers of existing articles, and L must hold at least one teacher.
    // CreerParDefautDeService returns before this call when one of them is 0 or the team is empty.
    const UString LTitre =
        B->XiNiveau()->Article(N).Libelle + u" - " + B->XiMatiere()->Article(M).Libelle;
    uint32_t p = 0;
    // Makes the progression with its first relation, without the default folders. It opens its own
    // scope inside the caller's.
    Moi(B)->CreerDeProfesseur(L.front(), LTitre, N, M, u"", false, p);
    IPtr<IServiceRelationProgressionProfesseur> sr =
        ServiceRequis<IServiceRelationProgressionProfesseur>(B);
    // Starts at 1 because the first teacher received his relation from CreerDeProfesseur; starting
    // at 0 would ask for it a second time.
    for (size_t i = 1; i < L.size(); ++i) {
      uint32_t r = 0;
      sr->Creer(p, L[i], true, r);
    }
    return p;
  }

  // Received from MethodesPropres and not released by this class.
  TBaseXiSco* B;
};

}  // namespace service_progression

const TDeclarationService& DeclarationServiceProgression() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_progression;
  // Creer accepts 0 for level, subject and teacher, while CreerDeProfesseur leaves the control of
  // its links at the declaration's default. SupprimerTableau alone carries SupprimerDependances,
  // so a new way of deleting a progression whole has to go through it or declare the same step.
  // Both forms of the removal for one teacher share a single replacement.
  static const TDeclarationService d{
      .Nom = u"TServiceProgression",
      .Interface = IServiceProgression::IID,
      .Table = &Progressions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"ANumeroProfesseur", u"AArborescenceParDefaut"},
                      .Apres = &ArborescenceParDefaut},
                     {.Methode = u"ModifierTitre", .Genre = Modification},
                     {.Methode = u"ModifierReferenceBO", .Genre = Modification},
                     {.Methode = u"ModifierPublication",
                      .Genre = Modification,
                      .Champ = u"EstPublic"},
                     {.Methode = u"ModifierPublicationTableau",
                      .Genre = Modification,
                      .Champ = u"EstPublic",
                      .Tableau = true},
                     {.Methode = u"SupprimerPourLeProfesseur",
                      .Genre = Suppression,
                      .Remplacer = &SupprimerPourLeProfesseur},
                     {.Methode = u"SupprimerTableauPourLeProfesseur",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Remplacer = &SupprimerPourLeProfesseur},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerDependances}},
      .Liens =
          {{.Methode = u"Creer",
            .Parametre = u"ANumeroNiveau",
            .Table = &Niveaux,
            .Controle = ZeroOuExistant},
           {.Methode = u"Creer",
            .Parametre = u"ANumeroMatiere",
            .Table = &Matieres,
            .Controle = ZeroOuExistant},
           {.Methode = u"Creer",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs,
            .Controle = ZeroOuExistant},
           {.Methode = u"CreerDeProfesseur", .Parametre = u"ANumeroNiveau", .Table = &Niveaux},
           {.Methode = u"CreerDeProfesseur", .Parametre = u"ANumeroMatiere", .Table = &Matieres},
           {.Methode = u"CreerDeProfesseur",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"CreerDeProfesseur", .Parametre = u"ANumeroCree", .Table = &Progressions},
           {.Methode = u"CreerParDefautDeService",
            .Parametre = u"ANumeroService",
            .Table = &Services},
           {.Methode = u"CreerParDefautDeService",
            .Parametre = u"ANumeroCree",
            .Table = &Progressions},
           {.Methode = u"CopierProgressionSrceSurDest",
            .Parametre = u"ANumeroProgressionSrce",
            .Table = &Progressions},
           {.Methode = u"CopierProgressionSrceSurDest",
            .Parametre = u"ANumeroProgressionDest",
            .Table = &Progressions},
           {.Methode = u"CopierProgressionSrceSurDest",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"SupprimerPourLeProfesseur",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"SupprimerTableauPourLeProfesseur",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"SupprimerPourLesProfesseursTableau",
            .Parametre = u"ATableauProfesseurs.Elements",
            .Table = &Professeurs},
           {.Methode = u"SupprimerPourLesProfesseursTableau",
            .Parametre = u"ANumeroProgression",
            .Table = &Progressions}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the object for the methods that have no entry under Operations, bound to the
        // base it is given.
        return Nouveau<TMethodesProgression>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProgression);

}  // namespace tessaron
