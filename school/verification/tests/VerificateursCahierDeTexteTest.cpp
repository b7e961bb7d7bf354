// Workbook, homework and progression verifiers: an entry both on a course
// and detached attached back or left detached, an entry on a placed course
// outside its weeks detached, homework outside the year deleted with its
// files through the homework service (a refusal reported and the homework
// left), a root folder of order 0 put after the last, and repairs a service
// keeps refusing ending at the cap.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

// Stands in for the homework service: the request is noted with its file option, then the homework
// is deleted from the table.
class TTravauxEssai : public TDouble, public TNonApplicable_IServiceTravailAFaire {
 public:
  TS_CLASSE(TTravauxEssai, TDouble)
  TS_INTERFACES(IServiceTravailAFaire)
  using TDouble::TDouble;
  void Supprimer(uint32_t n, bool f) override {
    // " fichiers" is added when the files are to go too. SuppressionRefuseeSignaleeEtTravailLaisse
    // registers this exact text as a call to refuse and expects the homework to remain, so the
    // call must be noted before the deletion below.
    J->Noter("Travail.Supprimer " + N(n) + (f ? " fichiers" : ""));
    B->XiTravailAFaire()->DoSupprimer(n);
  }
};

// Applies the order it is given as it stands. Working out the next free order is left to the
// verifier, which is what the folder test measures.
class TDossiersEssai : public TDouble, public TNonApplicable_IServiceDossierProgression {
 public:
  TS_CLASSE(TDossiersEssai, TDouble)
  TS_INTERFACES(IServiceDossierProgression)
  using TDouble::TDouble;
  void ModifierOrdre(uint32_t n, int32_t o, bool) override {
    J->Noter("Dossier.ModifierOrdre " + N(n) + " " + std::to_string(o));
    TypeDossierProgression d = B->XiDossierProgression()->Article(n);
    d.Ordre = o;
    B->XiDossierProgression()->Modifier(n, d);
  }
};

// Notes the request and changes nothing, so a progression without an owner is still without one
// after every attempt. ProprieteToujoursRefuseeFinitAuPlafond rests on this.
class TProprietesEssai : public TDouble,
                         public TNonApplicable_IServiceRelationProgressionProfesseur {
 public:
  TS_CLASSE(TProprietesEssai, TDouble)
  TS_INTERFACES(IServiceRelationProgressionProfesseur)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierProprieteTableau(std::span<const uint32_t>, bool,
                                           const TypeOptionOperationTableau&) override {
    J->Noter("Propriete.Modifier");
    return nullptr;
  }
};

// Written as the service would; "Cahier.Sourd" makes every call change
// nothing.
class TCahiersEssai : public TDouble, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersEssai, TDouble)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypeCahierDeTexte& c) override {
    J->Noter("Cahier.Modifier " + N(n) + " cours " + N(c.NumeroCours));
    // The call is noted even when it has no effect, so the journal shows what the verifier tried
    // and the table what it obtained.
    if (!J->Echecs.contains("Cahier.Sourd")) B->XiCahierDeTexte()->Modifier(n, c);
  }
  void RattacherAuCours(uint32_t n, uint32_t c, bool) override {
    J->Noter("Cahier.Rattacher " + N(n) + " " + N(c));
    if (J->Echecs.contains("Cahier.Sourd")) return;
    TypeCahierDeTexte x = B->XiCahierDeTexte()->Article(n);
    // The course and the detachment change together. Setting the course alone would leave the
    // entry with both, which is the very fault being repaired.
    x.NumeroCours = c;
    x.NumeroDetachementCDT = 0;
    B->XiCahierDeTexte()->Modifier(n, x);
  }
  void DetacherCDTsDuCours(uint32_t c, const TypeDomaine& d, std::vector<uint32_t>& r) override {
    J->Noter("Cahier.Detacher " + N(c) + " " + N(d.PremiereSemaine()));
    // The list is emptied before the early return, so a call without effect gives back no entry
    // and not what the caller's vector held before.
    r.clear();
    if (J->Echecs.contains("Cahier.Sourd")) return;
    // The snapshot: the fixture's first detachment.
    const uint32_t LDetachement = B->XiDetachementCDT()->GetNumerosArticles().front();
    // The entries concerned are those of this course within the weeks asked for. Each one
    // exchanges its course for the detachment, and its number is given back to the caller.
    for (uint32_t n : B->XiCahierDeTexte()->ListerCahiersDeTexteDuCoursSurDomaine(c, d)) {
      TypeCahierDeTexte x = B->XiCahierDeTexte()->Article(n);
      x.NumeroCours = 0;
      x.NumeroDetachementCDT = LDetachement;
      B->XiCahierDeTexte()->Modifier(n, x);
      r.push_back(n);
    }
  }
};

// A school whose four services are replaced by the doubles above, with small builders for courses,
// entries and homework. The builders write to the tables directly, so the journal holds the
// verifiers' calls.
class VerificateursCahierDeTexte : public TEcoleNotee {
 protected:
  VerificateursCahierDeTexte() {
    Inscrire<IServiceTravailAFaire, TTravauxEssai>();
    Inscrire<IServiceDossierProgression, TDossiersEssai>();
    Inscrire<IServiceRelationProgressionProfesseur, TProprietesEssai>();
    Inscrire<IServiceCahierDeTexte, TCahiersEssai>();
    // The number is not kept: this record is there for TCahiersEssai::DetacherCDTsDuCours, which
    // takes the first detachment of the table.
    Detachement();
  }
  // A course over weeks 5 to 20.
  uint32_t Cours(TypeEtatCours AEtat) {
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = Maths;
    c.DomaineCours.AjouterIntervalle(5, 20);
    c.DomainePotentiel = c.DomaineCours;
    c.Etat = AEtat;
    return Refs.Creer(B()->XiCours(), c);
  }
  uint32_t Detachement() {
    TypeDetachementCDT t;
    B()->XiDetachementCDT()->ValeursParDefaut(t);
    return Refs.Creer(B()->XiDetachementCDT(), t);
  }
  // An entry of one week.
  uint32_t Cahier(uint32_t ACours, uint32_t ADetachement, int32_t ASemaine) {
    TypeCahierDeTexte c;
    c.NumeroCours = ACours;
    c.NumeroDetachementCDT = ADetachement;
    c.Domaine.AjouterSemaine(ASemaine);
    return B()->XiCahierDeTexte()->CreerArticle(c);
  }
  // The offset counts from the last date of the year: -20 gives homework within the year, 3 gives
  // homework after its end.
  uint32_t Travail(double ADecalageApresAnnee) {
    TypeTravailAFaire t;
    B()->XiTravailAFaire()->ValeursParDefaut(t);
    t.Date = TDateTime(B()->ParametresAnnee()->GetDerniereDate().Valeur + ADecalageApresAnnee);
    return Refs.Creer(B()->XiTravailAFaire(), t);
  }
};

// Entries on a course: with a detachment too, attached back when the
// course has the entry's week, else left detached without course; on a
// placed or imposed course without the week, detached; an unplaced course
// is left to itself.
TEST_F(VerificateursCahierDeTexte, CahiersSurCoursRattachesOuDetaches) {
  struct TCas {
    const char* Nom;
    TypeEtatCours Etat;
    bool Detache;
    int32_t Semaine;
    // Null when the entry is sound; the report and the journal must then both be empty, and Appel
    // is not read.
    const char16_t* Faute;
    const char* Appel;
    // What the entry must keep after the pass. In these cases exactly one of the two is true: the
    // entry ends either on its course or detached.
    bool GardeCours;
    bool GardeDetachement;
  };
  // The course covers weeks 5 to 20. Week 10 is inside, 30 and 2 are outside on either side, and 5
  // shows that the first week counts as inside. The unplaced course keeps its entry on week 30,
  // where the placed one loses it.
  const TCas LCas[] = {
      {"detached, in the course's weeks", TypeEtatCours::Pose, true, 10, u"est invalide",
       "Cahier.Rattacher", true, false},
      {"detached, outside", TypeEtatCours::Pose, true, 30, u"est invalide", "Cahier.Modifier",
       false, true},
      {"placed course without the week", TypeEtatCours::Pose, false, 30, u"sur un cours invisible",
       "Cahier.Detacher", false, true},
      {"imposed course without the week", TypeEtatCours::Impose, false, 2,
       u"sur un cours invisible", "Cahier.Detacher", false, true},
      {"unplaced course without the week", TypeEtatCours::APoser, false, 30, nullptr, nullptr, true,
       false},
      {"placed course with the week", TypeEtatCours::Pose, false, 5, nullptr, nullptr, true, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Calls of the previous case would otherwise spoil the exact count of calls below.
    Journal = {};
    const uint32_t LCours = Cours(c.Etat);
    const uint32_t n = Cahier(LCours, c.Detache ? Detachement() : 0, c.Semaine);
    const UString t = Passe(u"TVerificateurCahierDeTexte");
    const TypeCahierDeTexte& x = B()->XiCahierDeTexte()->Article(n);
    EXPECT_EQ(x.NumeroCours, c.GardeCours ? LCours : 0u) << VersUtf8(t);
    EXPECT_EQ(x.NumeroDetachementCDT != 0, c.GardeDetachement) << VersUtf8(t);
    if (!c.Faute) {
      EXPECT_EQ(t, u"");
      EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
      continue;
    }
    EXPECT_TRUE(Contient(t, c.Faute)) << VersUtf8(t);
    // A single call means that the first repair was enough. An entry still at fault when tested
    // again would bring further calls.
    ASSERT_EQ(Journal.Appels.size(), 1u);
    EXPECT_TRUE(Journal.Appels[0].starts_with(c.Appel)) << Journal.Appels[0];
  }
}

TEST_F(VerificateursCahierDeTexte, CahierTexteDesFautes) {
  const uint32_t LCours = Cours(TypeEtatCours::Pose);
  const uint32_t LDetachement = Detachement();
  const uint32_t a = Cahier(LCours, LDetachement, 10);
  const uint32_t b = Cahier(LCours, 0, 30);
  // The second argument turns correction off: both faults are described, and the empty journal at
  // the end shows that no service was called.
  const UString t = Passe(u"TVerificateurCahierDeTexte", false);
  EXPECT_TRUE(Contient(t, Format(u"Le cahier de texte (%d) est invalide. Il ne peut pas y avoir un "
                                 u"numero de cours (%d) & un numero de détachement (%d).",
                                 {a, LCours, LDetachement})))
      << VersUtf8(t);
  EXPECT_TRUE(Contient(t, Format(u"Le cahier de texte (%d) est \"posé\" sur un cours invisible "
                                 u"(N° %d - Semaine %d)",
                                 {b, LCours, 30})))
      << VersUtf8(t);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

// The entry is tested again after each correction: a service that leaves
// the fault ends at the cap, the entry kept.
TEST_F(VerificateursCahierDeTexte, CahierToujoursFautifFinitAuPlafond) {
  Journal.Echecs.insert("Cahier.Sourd");
  // Week 10 is one of the course's weeks, so the repair tried is the attachment. The double
  // accepts it without effect, and the entry keeps both its course and its detachment.
  const uint32_t n = Cahier(Cours(TypeEtatCours::Pose), Detachement(), 10);
  const UString t = Passe(u"TVerificateurCahierDeTexte");
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(n));
}

TEST_F(VerificateursCahierDeTexte, TravailHorsAnneeSupprimeAvecSesFichiers) {
  const uint32_t LDedans = Travail(-20);
  const uint32_t LApres = Travail(3);
  // Runs this one rule by name, so the report and the deletion can be put down to it alone.
  const UString t = Regle(u"TVerificateurTravailAFaire", u"VerifierTravauxAFaireHorsAnnee");
  EXPECT_TRUE(Contient(t, u"Le Travail à faire est hors année scolaire")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(LDedans));
  EXPECT_FALSE(B()->XiTravailAFaire()->ArticleExiste(LApres));
  // One deletion, of the homework after the year, with its files asked for; the homework within
  // the year must not appear.
  EXPECT_EQ(Journal.De("Travail.Supprimer"),
            std::vector<std::string>{"Travail.Supprimer " + std::to_string(LApres) + " fichiers"});
}

// The homework service refuses (a stored file name outside the files
// root): reported once, the homework left.
TEST_F(VerificateursCahierDeTexte, SuppressionRefuseeSignaleeEtTravailLaisse) {
  const uint32_t n = Travail(3);
  // The refusal is registered under the full text of the call, number and file option included, so
  // it applies to this homework alone.
  Journal.Echecs.insert("Travail.Supprimer " + std::to_string(n) + " fichiers");
  const UString t = Passe(u"TVerificateurTravailAFaire");
  EXPECT_TRUE(Contient(t, u"Travail à faire non supprimé")) << VersUtf8(t);
  // A refused deletion must not be tried again until the cap: the report says so once, and the
  // journal below holds one attempt.
  EXPECT_FALSE(Contient(t, u"NOMBRE MAXIMUM")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(n));
  EXPECT_EQ(Journal.De("Travail.Supprimer").size(), 1u);
}

TEST_F(VerificateursCahierDeTexte, DossierRacineSansOrdreMisApresLeDernier) {
  TypeProgression p;
  B()->XiProgression()->ValeursParDefaut(p);
  p.Titre = u"P";
  const uint32_t LProgression = Refs.Creer(B()->XiProgression(), p);
  std::vector<uint32_t> d;
  // The highest order is 4, so the folder of order 0 must receive 5. The gap at 2 and 3 shows that
  // it goes after the last one, not into the first free place nor by the number of folders.
  for (int32_t o : {1, 4, 0}) {
    TypeDossierProgression r;
    r.NumeroProgression = LProgression;
    r.Titre = U("D" + std::to_string(o));
    r.Ordre = o;
    d.push_back(B()->XiDossierProgression()->CreerArticle(r));
  }
  const UString t =
      Regle(u"TVerificateurDossierProgression", u"VerifierDossierProgressionRacineOrdreNonAssigne");
  EXPECT_TRUE(Contient(t, u"Progression P - Dossier D0")) << VersUtf8(t);
  // d follows the order of creation, so d[2] is the folder created with order 0.
  EXPECT_EQ(B()->XiDossierProgression()->Article(d[2]).Ordre, 5);
}

TEST_F(VerificateursCahierDeTexte, ProprieteToujoursRefuseeFinitAuPlafond) {
  TypeProgression p;
  B()->XiProgression()->ValeursParDefaut(p);
  p.Titre = u"P";
  const uint32_t LProgression = Refs.Creer(B()->XiProgression(), p);
  // The progression does have a linked professor, but the relation is stored without marking him
  // as owner, which is what the verifier reports.
  TypeRelationProgressionProfesseur r;
  r.NumeroProgression = LProgression;
  r.NumeroProfesseur = P1;
  B()->XiRelationProgressionProfesseur()->CreerArticle(r);
  const UString t = Passe(u"TVerificateurProgression");
  EXPECT_TRUE(Contient(t, u"La progression ne possède pas de propriétaire")) << VersUtf8(t);
  // The double changes nothing, so the same fault comes back after each attempt. The pass must end
  // at the cap with the progression still there, instead of looping or deleting it.
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT")) << VersUtf8(t);
  EXPECT_TRUE(B()->XiProgression()->ArticleExiste(LProgression));
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
