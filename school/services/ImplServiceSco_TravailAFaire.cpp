// The homework (IServiceTravailAFaire), in workbook entries or progression
// folders: creation (the date cut to the day) alone, in an entry or in a
// folder, the copy into another entry (with its quiz run) or folder, the
// dates of an entry's homework set to its due date, a folder's homework
// given to placed courses over weeks, the setters, and the deletion with
// its pupils, its documents used nowhere else, its relations and the
// entries it leaves empty. Main thread only.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ElementCahierDeTexte.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationDocumentJointTAF.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_travail_a_faire {

// Splits the work between a declaration and a class. Plain creation, setters and deletions are
// declared entries, with CouperDate and SupprimerLiens hooked in front of some; operations
// touching several tables are methods of TMethodesTravailAFaire. These call back into the service
// through Moi(), so the homework they create or delete passes the same hooks as an outside
// caller's. Giving a folder's homework to courses runs from AffecterAuCoursEtDomaine through
// DonnerALaSemaine and CreerDeCahierDeTexte down to Creer. The creating and copying methods work
// in a transaction level and hand out their numbers only after Valider.
constexpr auto& Travaux = TableSco<&TBaseXiSco::XiTravailAFaire>;
constexpr auto& Cahiers = TableSco<&TBaseXiSco::XiCahierDeTexte>;
constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierProgression>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;
constexpr auto& RelationsCahier = TableSco<&TBaseXiSco::XiRelationCahierDeTexteElement>;

TDateTime JourEntier(TDateTime ADate) {
  return TDateTime(std::trunc(ADate.Valeur));
}
// Changes the call's own record in place before it is written, so Creer and ModifierDate store a
// whole day even when the caller passes a time.
void CouperDate(TAppelDeclare& AAppel) {
  auto& t = *static_cast<TypeTravailAFaire*>(AAppel.Enregistrement);
  t.Date = JourEntier(t.Date);
}

// The day a homework written in entry ACahier (course C, week W) falls
// due: the next lesson of the same teaching after that week's lesson
// (through AProfesseur; 0: any teacher), else that lesson itself.
TDateTime DateDEcheance(TBaseXiSco* B, uint32_t AProfesseur, uint32_t C, int32_t W,
                        uint32_t ACahier) {
  TDateTime d{};
  // Without a course there is no next lesson to look for; d then keeps its zero and the entry's
  // own lesson is taken below.
  if (C) d = B->RequetesEmploiDuTemps()->DateProchainCours(AProfesseur, W, false, false, C);
  // Zero stands for no next lesson. With a next lesson at 45008.375 the result is 45008; with
  // none, and the entry's lesson at 45001.375, it is 45001.
  if (d.Valeur == 0) d = B->RequetesCahierDeTexte()->DateCahierDeTexte(ACahier);
  return JourEntier(d);
}

// The due day of the entry's homework, through the first teacher of its
// course that week; the lesson itself when the course has none.
TDateTime DateDuCahier(TBaseXiSco* B, uint32_t ACahier) {
  TCustomXi::VerifierArticleExiste(B->XiCahierDeTexte(), ACahier, false);
  const uint32_t C = B->XiCahierDeTexte()->GetNumeroCours(ACahier);
  const int32_t W = int32_t(B->XiCahierDeTexte()->GetPremiereSemaine(ACahier));
  // The domain holds the entry's first week only, so a teacher who has the course in other weeks
  // is not taken into account.
  TypeDomaine LSemaine;
  LSemaine.AjouterSemaine(W);
  TypeEnsembleCardinal LProfs;
  if (C)
    B->XiRelationCoursRessource()->EnsembleRessourcesDuCours(C, TypeGenreRessource::Professeur,
                                                             LSemaine, LProfs);
  // Covers an entry without a course, whose set was never filled, as well as a course without a
  // teacher that week. It also protects front() below, which needs at least one item. Passing 0 on
  // to DateDEcheance would not do the same: it would search the lessons of any teacher.
  if (LProfs.Count() == 0)
    return JourEntier(B->RequetesCahierDeTexte()->DateCahierDeTexte(ACahier));
  return DateDEcheance(B, LProfs.GetItems().front(), C, W, ACahier);
}

// A course that is no record, in failure or still to place has no lesson
// to give homework to.
void ControlerCoursPlace(TBaseXiSco* B, uint32_t C) {
  TypeCours k;
  // The order of the tests matters: k is filled by Lire, so its state may be looked at only once
  // the number is known to be non-zero and the read has succeeded.
  if (!C || !B->XiCours()->Lire(C, k) || k.Etat == TypeEtatCours::EnEchec ||
      k.Etat == TypeEtatCours::APoser)
    throw EArgumentInvalide(u"TAF affecté à cours non placé");
}

// The quiz run hanging on one of the homework's placements; 0 when none.
uint32_t ExecutionDuTravail(TBaseXiSco* B, uint32_t ATravail) {
  // A run hangs on a placement, not on the homework, so every placement is tried in turn. The
  // first that has a run ends the search, and later ones are not looked at.
  for (uint32_t r : B->XiRelationCahierDeTexteElement()->ListerRelationsDeLElement(
           ATravail, tGECDT_TravailAFaire))
    if (std::vector<uint32_t> l =
            ArticlesDontChampVaut(B->XiExecutionQCM(), u"NumeroRelationCDTElement", r);
        !l.empty())
      return l.front();
  return 0;
}
// The source's run again, with all its settings, on the copy's placement
// ARelation, without assessment; nothing when the source has none.
void CopierExecution(TBaseXiSco* B, uint32_t ASource, uint32_t ARelation) {
  const uint32_t x = ExecutionDuTravail(B, ASource);
  if (!x) return;
  // Held by value, since the creation below adds a record to the same table the source is read
  // from.
  const TypeExecutionQCM e = B->XiExecutionQCM()->Article(x);
  uint32_t n = 0;
  // The new run points to the copy's placement through ARelation, and the 0 before it is the
  // missing assessment. The number created is not needed here and is dropped with n.
  ServiceRequis<IServiceExecutionQCM>(B)->Creer(
      e.NumeroQCM, e.DateDebutPublication, e.DateFinPublication, e.ModeQuestionnaire,
      e.AutoriserLaNavigation, e.ModeDiffusionCorrige, e.DureeMaxQCM, e.MelangerLesQuestions,
      e.MelangerLesReponses, e.RessentiRepondant, e.NombreQuestionsSoumises, e.PublierCorrige, 0,
      ARelation, n);
}

// Before a deletion: its documents (those used elsewhere only unlinked),
// its pupils, its placements (with the quiz runs hanging on them) and the
// entries it leaves empty.
void SupprimerLiens(TAppelDeclare& AAppel) {
  // Serves Supprimer and SupprimerTableau alike, one homework at a time. Both must therefore have
  // a parameter named ASuppressionFichierExterne, which is read by that name and passed on for the
  // documents and for the placements.
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const bool LFichiers = Parametre<bool>(AAppel, u"ASuppressionFichierExterne");
  SupprimerDocumentsElementCDT(B, n, tGECDT_TravailAFaire, LFichiers);
  // The pupils' links go through their own service, which is called only when there is something
  // to delete.
  if (std::vector<uint32_t> l =
          B->XiRelationTravailAFaireEleve()->ListerRelationsDuTravailAFaire(n);
      !l.empty())
    ServiceRequis<IServiceRelationTravailAFaireEleve>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  SupprimerPlacementsElementCDT(B, n, tGECDT_TravailAFaire, LFichiers);
}

// Holds the methods that cannot be declared as data; the TNonApplicable base stands in for the
// rest of the interface. B is a plain pointer that this class does not release, so the base must
// outlive the object.
class TMethodesTravailAFaire : public TObjetInterfacable,
                               public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TMethodesTravailAFaire, TObjetInterfacable)
  TS_INTERFACES(IServiceTravailAFaire)
  explicit TMethodesTravailAFaire(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, const TypeGenreTravailAFaire& AGenreTAF,
                            const UString& ALibelle, TDateTime ADate, uint32_t& ANumeroCree,
                            uint32_t& ANumeroRelationCreee) override {
    // The outputs are cleared first and filled only after Valider. A failure in between leaves the
    // caller with zeros, not with the numbers of records that were undone.
    ANumeroCree = ANumeroRelationCreee = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiCahierDeTexte(), ANumeroCahierDeTexte, false);
    uint32_t t = 0, r = 0;
    // The homework comes before its placement, because the relation needs the number t. Passing
    // through the service also cuts ADate to the day.
    Moi()->Creer(ALibelle, ADate, AGenreTAF, t);
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(ANumeroCahierDeTexte,
                                                                  tGECDT_TravailAFaire, t, r);
    LPortee.Valider();
    ANumeroCree = t;
    ANumeroRelationCreee = r;
  }

  void CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier, bool AActualiserDate,
                              bool ACopierRelationTAFEleve, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiTravailAFaire(), ANumeroTravail, false);
    TCustomXi::VerifierArticleExiste(B->XiCahierDeTexte(), ANumeroCahier, false);
    // A copy of the source, kept because the creation below adds to the table it comes from.
    const TypeTravailAFaire s = B->XiTravailAFaire()->Article(ANumeroTravail);
    // With AActualiserDate the date follows the target entry; otherwise the source's is taken over
    // unchanged, even if it falls before the target's lesson.
    const TDateTime LDate = AActualiserDate ? DateDuCahier(B, ANumeroCahier) : s.Date;
    uint32_t t = 0, r = 0;
    // This call opens a level of its own inside the present one. Its work still depends on the
    // Valider at the end, so a failure while copying the run, documents or pupils leaves no
    // half-made copy.
    Moi()->CreerDeCahierDeTexte(ANumeroCahier, s.GenreTAF, s.Libelle, LDate, t, r);
    if (t) {
      // The run needs the new placement r, which is why it can only be copied after the creation.
      CopierExecution(B, ANumeroTravail, r);
      PartagerDocumentsElementCDT(B, ANumeroTravail, t, tGECDT_TravailAFaire);
      // Each pupil linked to the source is linked to the copy with the same DateRealisation, so
      // work already marked as done is also done on the copy.
      if (ACopierRelationTAFEleve) {
        TXiRelationTravailAFaireEleve* te = B->XiRelationTravailAFaireEleve();
        for (uint32_t x : te->ListerRelationsDuTravailAFaire(ANumeroTravail)) {
          const TypeRelationTravailAFaireEleve& e = te->Article(x);
          uint32_t n = 0;
          ServiceRequis<IServiceRelationTravailAFaireEleve>(B)->Creer(e.NumeroEleve, t,
                                                                      e.DateRealisation, n);
        }
      }
    }
    LPortee.Valider();
    ANumeroCree = t;
  }

  void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, uint32_t ANumeroProfesseur,
                                 const TypeGenreTravailAFaire& AGenreTAF, const UString& ATitre,
                                 uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    // The teacher is settled before anything is written, and it is this result, not the number
    // received, that goes into the folder relation.
    ANumeroProfesseur = ProfesseurDeLAppel(B, ANumeroProfesseur);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), ANumeroDossierProgression, false);
    uint32_t t = 0, r = 0;
    // In a folder a homework has neither text nor due date yet; the date is set when it is given
    // to a course. Creer takes no title, hence the separate call, skipped when the title is empty.
    Moi()->Creer(u"", TDateTime{}, AGenreTAF, t);
    if (!ATitre.empty()) Moi()->ModifierTitre(t, ATitre);
    ServiceRequis<IServiceRelationDossierProgressionElement>(B)->Creer(
        ANumeroDossierProgression, tGECDT_TravailAFaire, t, ANumeroProfesseur, r);
    LPortee.Valider();
    ANumeroCree = t;
  }

  // Kind, text and title, and the source's documents shared; the copy has
  // no date, pupils nor quiz run.
  void CopierSurDossierProgression(uint32_t ANumeroTravail, uint32_t ANumeroDossierProgression,
                                   uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    ANumeroProfesseur = ProfesseurDeLAppel(B, ANumeroProfesseur);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiTravailAFaire(), ANumeroTravail, false);
    TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), ANumeroDossierProgression, false);
    const TypeTravailAFaire s = B->XiTravailAFaire()->Article(ANumeroTravail);
    uint32_t t = 0;
    // The nested method creates the homework with an empty text, so the source's text has to be
    // written afterwards.
    Moi()->CreerDeDossierProgression(ANumeroDossierProgression, ANumeroProfesseur, s.GenreTAF,
                                     s.Titre, t);
    if (t) {
      Moi()->ModifierLibelle(t, s.Libelle);
      PartagerDocumentsElementCDT(B, ANumeroTravail, t, tGECDT_TravailAFaire);
    }
    LPortee.Valider();
    ANumeroCree = t;
  }

  void ActualiserDatesTAFDeCahierDeTexte(uint32_t ANumeroCahier) override {
    TCustomXi::VerifierArticleExiste(B->XiCahierDeTexte(), ANumeroCahier, false);
    const std::vector<uint32_t> l =
        B->XiRelationCahierDeTexteElement()->ListerElementsDuCahierDeTexteEtDuGenre(
            ANumeroCahier, tGECDT_TravailAFaire);
    // Leaves before the due date is worked out, which spares the timetable searches for an entry
    // without homework.
    if (l.empty()) return;
    // The date depends on the entry alone, so it is computed once and given to all its homework,
    // replacing whatever date each one had.
    const TDateTime d = DateDuCahier(B, ANumeroCahier);
    for (uint32_t t : l) Moi()->ModifierDate(t, d);
  }

  // Each placed course's weeks receive a fresh copy of the folder's
  // homework, due at the next lesson; a copy given before from the same
  // folder element is deleted (its entry, visas and all, stays).
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                const TypeCoursDomaine& ATableauCoursDomaine) override {
    ANumeroProfesseur = ProfesseurDeLAppel(B, ANumeroProfesseur);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TypeTravailAFaire s;
    B->XiTravailAFaire()->LireExistant(ANumeroElement, s);
    // Cours and Domaines are read side by side by index. Three courses with two sets of weeks are
    // refused, as the third would read past the end; two courses with three sets pass, and the
    // last set is ignored.
    if (ATableauCoursDomaine.Domaines.size() < ATableauCoursDomaine.Cours.size())
      throw EArgumentInvalide(u"Un cours sans semaines");
    // The folder relation of the source, 0 when it is in no folder. It is looked up once because
    // it is the same for all courses and weeks.
    const uint32_t P = B->XiRelationDossierProgressionElement()->ChercherRelationDeLElement(
        tGECDT_TravailAFaire, ANumeroElement);
    for (size_t i = 0; i < ATableauCoursDomaine.Cours.size(); ++i) {
      const uint32_t C = ATableauCoursDomaine.Cours[i];
      // Checked course by course inside the loop. If the second course is not placed, the first
      // has already received its copies, and these are undone because Valider is not reached.
      ControlerCoursPlace(B, C);
      // Weeks outside 1 to 55 are passed over without an error: from the weeks 0, 12 and 56, only
      // week 12 receives a copy.
      for (int32_t w : ATableauCoursDomaine.Domaines[i].ToDynArray())
        if (w >= 1 && w <= 55) DonnerALaSemaine(ANumeroProfesseur, ANumeroElement, s, P, C, w);
    }
    LPortee.Valider();
  }

 private:
  // The copy of homework ASource (from folder element P; 0: none) in course
  // C's entry of week W, the entry made when missing.
  void DonnerALaSemaine(uint32_t AProfesseur, uint32_t ASource, const TypeTravailAFaire& s,
                        uint32_t P, uint32_t C, int32_t W) {
    uint32_t e = B->XiCahierDeTexte()->ChercherCahierDeTexte(C, W);
    // An earlier copy can be recognised only through P. For a source in no folder nothing is
    // removed, so giving it twice to the same course and week leaves two copies there.
    if (e && P) {
      if (const uint32_t a = RetirerCopieDeProgression(B, e, P, tGECDT_TravailAFaire))
        Moi()->Supprimer(a, true);
    }
    // Weeks are handled one at a time, so the new entry covers W alone. If no entry comes back,
    // the week is left without a copy and the others go on.
    if (!e) {
      TypeDomaine d;
      d.AjouterSemaine(W);
      ServiceRequis<IServiceCahierDeTexte>(B)->Creer(C, d, e);
      if (!e) return;
    }
    uint32_t h = 0, r = 0;
    // The entry must exist by now, since the due date may fall back on its lesson and the
    // placement is attached to it. Kind and text are taken from the source, but its own date is
    // not.
    Moi()->CreerDeCahierDeTexte(e, s.GenreTAF, s.Libelle, DateDEcheance(B, AProfesseur, C, W, e), h,
                                r);
    if (!r) return;
    // Records on the placement which folder element the copy came from. Without this mark, the
    // next run for the same week could not find the copy to replace and would add a second one.
    if (P)
      ServiceRequis<IServiceRelationCahierDeTexteElement>(B)
          ->ModifierRelationDossierProgressionElement(r, P);
    // The documents come last because they are attached to the new number h, known only after the
    // creation.
    PartagerDocumentsElementCDT(B, ASource, h, tGECDT_TravailAFaire);
  }

  // Asks the base for the declared service instead of calling this object directly: Creer, the
  // setters and Supprimer are not written in this class, and their hooks run only on that way in.
  IPtr<IServiceTravailAFaire> Moi() const { return ServiceRequis<IServiceTravailAFaire>(B); }
  TBaseXiSco* B;
};

}  // namespace service_travail_a_faire

const TDeclarationService& DeclarationServiceTravailAFaire() {
  using enum TypeOperationDeclaree;
  using namespace service_travail_a_faire;
  // The links list the numbers taken by the hand-written methods too, including the elements of
  // the course array. SupprimerTableau does not set GarderPrecedents, unlike the array deletions
  // of the other services here, so its elements are not declared as kept one by one.
  static const TDeclarationService d{
      .Nom = u"TServiceTravailAFaire",
      .Interface = IServiceTravailAFaire::IID,
      .Table = &Travaux,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation, .Avant = &CouperDate},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierDate",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Avant = &CouperDate},
           {.Methode = u"ModifierTitre", .Genre = Modification},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &SupprimerLiens},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .ControlerParDefaut = false,
            .Avant = &SupprimerLiens}},
      .Liens =
          {{.Methode = u"CreerDeCahierDeTexte",
            .Parametre = u"ANumeroCahierDeTexte",
            .Table = &Cahiers},
           {.Methode = u"CreerDeCahierDeTexte", .Parametre = u"ANumeroCree", .Table = &Travaux},
           {.Methode = u"CreerDeCahierDeTexte",
            .Parametre = u"ANumeroRelationCreee",
            .Table = &RelationsCahier},
           {.Methode = u"CreerDeDossierProgression",
            .Parametre = u"ANumeroCree",
            .Table = &Travaux},
           {.Methode = u"CreerDeDossierProgression",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"CopierSurCahierDeTexte", .Parametre = u"ANumeroCree", .Table = &Travaux},
           {.Methode = u"CopierSurDossierProgression",
            .Parametre = u"ANumeroCree",
            .Table = &Travaux},
           {.Methode = u"CopierSurDossierProgression",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"AffecterAuCoursEtDomaine",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"AffecterAuCoursEtDomaine",
            .Parametre = u"ANumeroElement",
            .Table = &Travaux},
           {.Methode = u"AffecterAuCoursEtDomaine",
            .Parametre = u"ATableauCoursDomaine.Cours.Elements",
            .Table = &Cours},
           {.Methode = u"CopierSurCahierDeTexte",
            .Parametre = u"ANumeroTravail",
            .Table = &Travaux},
           {.Methode = u"CopierSurCahierDeTexte", .Parametre = u"ANumeroCahier", .Table = &Cahiers},
           {.Methode = u"CreerDeDossierProgression",
            .Parametre = u"ANumeroDossierProgression",
            .Table = &Dossiers},
           {.Methode = u"CopierSurDossierProgression",
            .Parametre = u"ANumeroTravail",
            .Table = &Travaux},
           {.Methode = u"CopierSurDossierProgression",
            .Parametre = u"ANumeroDossierProgression",
            .Table = &Dossiers},
           {.Methode = u"ActualiserDatesTAFDeCahierDeTexte",
            .Parametre = u"ANumeroCahier",
            .Table = &Cahiers}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the object behind the methods that have no entry in Operations, such as the
        // copies and AffecterAuCoursEtDomaine, bound to the base it is given.
        return Nouveau<TMethodesTravailAFaire>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceTravailAFaire);

}  // namespace tessaron
