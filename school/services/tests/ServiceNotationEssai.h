// The grading services' test school: classes, groups, subjects of one
// meta-subject, teachers, courses and their resources, over the test base
// of school/structure, with the service of grading services at hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/NetResultat.h"
#include "database/PublishSubscribeStd.h"
#include "database/PublisherBaseXi.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/interfaces/structure/ServiceSco_SurMatiere.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/structure/TableSco_SurMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/services/UtilitaireSco_ServicesNotationsInactifs.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace essai_service_notation {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

// The appraisals' service refuses to change one.
class TAppreciationsRefusEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServiceAppreciation {
 public:
  TS_CLASSE(TAppreciationsRefusEssai, TDouble)
  TS_INTERFACES(IServiceAppreciation)
  using TDouble::TDouble;
  // Throws before touching either argument, so the caller gets an EResultat in the middle of its
  // own work and the appraisal passed in stays as it was.
  void Modifier(uint32_t, TypeAppreciation&) override {
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  }
};

// A school of classes, groups, subjects of one meta-subject and teachers.
class Notation : public ::testing::Test {
 protected:
  // S is taken from E in the initialiser list; the body then creates the meta-subject, so Meta is
  // set before a test can call Matiere.
  Notation() : S(E.Service<IServiceService>()) {
    TypeMetaMatiere mm;
    // The defaults come first here and in the helpers below, since filling them in later would
    // overwrite the fields set by hand.
    B()->XiMetaMatiere()->ValeursParDefaut(mm);
    mm.Libelle = u"Lettres";
    Meta = E.Refs.Creer(B()->XiMetaMatiere(), mm);
  }
  // Lets go of the service while the school E and its base are still alive.
  ~Notation() override { S = nullptr; }

  // A plain pointer into E: it owns nothing and must not outlive the fixture.
  TBaseXiSco* B() { return &*E.Base; }
  TXiService* T() { return B()->XiService(); }

  // The label doubles as the code, so subjects with different labels also have different codes.
  uint32_t Matiere(const char16_t* ALibelle) {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    m.NumeroMetaMatiere = Meta;
    return E.Refs.Creer(B()->XiMatiere(), m);
  }
  // Without ANiveau the class is stored with level 0. A test that depends on the level's periods,
  // such as one on general coefficients, has to pass a real level.
  uint32_t Classe(const char16_t* ANom, uint32_t ANiveau = 0) {
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    return E.Refs.Creer(B()->XiClasse(), c);
  }
  // The group is created first because its component rows need its number. An empty AClasses gives
  // a group with no component class.
  uint32_t Groupe(const char16_t* ANom, std::initializer_list<uint32_t> AClasses) {
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    // Both name fields get the same text, so the name is the same whichever one is read.
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t n = E.Refs.Creer(B()->XiGroupe(), g);
    for (uint32_t c : AClasses) {
      TypeRelationGroupeComposante r;
      B()->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = c;
      r.GenreComposante = TypeGenreRessource::Classe;
      E.Refs.Creer(B()->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return E.Refs.Creer(B()->XiProfesseur(), p);
  }
  // The table's defaults with a subject, class, group and teacher.
  TypeService Modele(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur) {
    // Builds the record in memory; nothing is stored until Creer gets it. Pass 0 for what the
    // service lacks: Modele(m, k, 0, p) describes a class service without a group.
    TypeService r;
    T()->ValeursParDefaut(r);
    r.NumeroMatiere = AMatiere;
    r.NumeroClasse = AClasse;
    r.NumeroGroupe = AGroupe;
    r.NumeroProfesseur = AProfesseur;
    return r;
  }
  uint32_t Creer(TypeService r, std::vector<uint32_t> ACo = {}) {
    // Not 0 beforehand: if the service returned without writing the number, the caller would see
    // 77 and not mistake it for 0.
    uint32_t n = 77;
    S->Creer(r, ACo, n);
    return n;
  }
  // A service in co-teaching with the teachers ACo beside its own.
  uint32_t CreerEnCoEnseignement(TypeService r, std::vector<uint32_t> ACo) {
    // r is a copy, so the caller's record keeps its own flag and can be used again for an ordinary
    // service.
    r.EstEnCoEnseignement = true;
    return Creer(r, std::move(ACo));
  }
  // The services whose father is AService, itself left out.
  std::vector<uint32_t> Fils(uint32_t AService) {
    std::vector<uint32_t> r =
        ArticlesDontChampVaut(T(), u"IdentServicePere", T()->GetIdent(AService));
    // The search goes by ident alone, so a service holding its own ident as father would be found
    // as its own child. For a co-taught service of p1 with ACo {p2}, two sub-services remain.
    std::erase(r, AService);
    return r;
  }
  // Sub-services are rows of the same table and count too, so one co-taught creation raises this
  // by more than one.
  size_t NombreServices() { return T()->GetNumerosArticles().size(); }

  // --- Courses.
  static TypeDomaine Semaines(int32_t ADe, int32_t AA) {
    TypeDomaine d;
    d.AjouterIntervalle(ADe, AA);
    return d;
  }
  struct TRessource {
    TypeGenreRessource Genre;
    uint32_t Numero;
    // Prof, Cl and Gr leave this field out and so get weeks 1 to 52. Semaines must stay static, as
    // no fixture object is at hand here.
    TypeDomaine Domaine = Semaines(1, 52);
  };
  // A placed course of AMatiere, ADuree places long, over the year.
  uint32_t Cours(uint32_t AMatiere, std::vector<TRessource> ARessources,
                 TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB, uint32_t ADuree = 1,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = AMatiere;
    c.Duree = ADuree;
    c.Periode = APeriode;
    c.DomaineCours = c.DomainePotentiel = Semaines(1, 52);
    // The two go together: a course with a father needs both AParente and APere, while the
    // defaults give a simple course with father 0.
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.Etat = TypeEtatCours::Pose;
    // The course must be stored before its resources, because Ressource reads it back by number.
    const uint32_t n = E.Refs.Creer(B()->XiCours(), c);
    for (const TRessource& r : ARessources) Ressource(n, r);
    return n;
  }
  uint32_t Ressource(uint32_t ACours, const TRessource& r) {
    TypeRelationCoursRessource x;
    B()->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = ACours;
    x.GenreRessource = r.Genre;
    x.NumeroRessource = r.Numero;
    x.DomaineRelation = r.Domaine;
    // Copied from the stored course so that the row agrees with it; ACours must therefore already
    // exist.
    x.NumeroAlternance = B()->XiCours()->Article(ACours).NumeroAlternance;
    return E.Refs.Creer(B()->XiRelationCoursRessource(), x);
  }
  // One place of the grid lasts AMinutes.
  void DureePlace(int32_t AMinutes) {
    // With one place per sequence, the sequence's length is also the place's.
    B()->ParametresGrille()->SetPlacesParSequence(1);
    // Durations are fractions of a day: 60 minutes give 60 / 1440.0, about 0.0417, and a course
    // two places long then lasts 120 minutes. Dividing by the integer 1440 would give 0.
    B()->ParametresGrille()->SetDureeSequence(TypeDuree(AMinutes / 1440.0));
  }
  static TRessource Prof(uint32_t n) { return {TypeGenreRessource::Professeur, n}; }
  static TRessource Cl(uint32_t n) { return {TypeGenreRessource::Classe, n}; }
  static TRessource Gr(uint32_t n) { return {TypeGenreRessource::Groupe, n}; }
  std::vector<uint32_t> PourLesCours(std::vector<uint32_t> ACours, bool AGroupeSiClasse = false,
                                     TypeGenreRessourceEx AGenre = InvalideEx,
                                     std::vector<uint32_t> ASelection = {}) {
    // The list starts with a stray number, so a call that appended to it or left it alone would
    // show 12345 in the result.
    std::vector<uint32_t> r = {12345};
    // The fourth argument is fixed at false; a test that needs true has to call S directly. Note
    // that AGroupeSiClasse comes second in this helper but fifth here.
    S->CreerServicesPourLesCours(ACours, AGenre, ASelection, false, AGroupeSiClasse, r);
    return r;
  }

  // --- Pupils and what grades them.
  // A pupil of AClasse and of each group of AGroupes over the year.
  uint32_t Eleve(const char16_t* ANom, uint32_t AClasse,
                 std::initializer_list<uint32_t> AGroupes = {}) {
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    const uint32_t n = E.Refs.Creer(B()->XiEleve(), e);
    // Writes one membership row running from the first to the last date of the school year, for a
    // class or a group alike.
    const auto Membre = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
      TypeRelationRessourceEleve r;
      B()->XiRelationRessourceEleve()->ValeursParDefaut(r);
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = n;
      r.DateDebut = B()->ParametresAnnee()->GetPremiereDate();
      r.DateFin = B()->ParametresAnnee()->GetDerniereDate();
      E.Refs.Creer(B()->XiRelationRessourceEleve(), r);
    };
    Membre(TypeGenreRessource::Classe, AClasse);
    // The groups are not checked against AClasse, so a pupil can be put in a group that does not
    // include his class.
    for (uint32_t g : AGroupes) Membre(TypeGenreRessource::Groupe, g);
    return n;
  }
  // The base's first grading period, a trimester of its own made when none.
  uint32_t Periode() {
    TXiPeriodeNotation* t = B()->XiPeriodeNotation();
    // Later calls find the period made by the first, so tests and appraisals share it. A period
    // the test created beforehand is used instead.
    if (!t->GetNumerosArticles().empty()) return t->GetNumerosArticles().front();
    TypePeriodeNotation r;
    t->ValeursParDefaut(r);
    r.Libelle = u"Trimestre 1";
    r.DateDebut = B()->ParametresAnnee()->GetPremiereDate();
    // Devoir dates its tests 10 days after the year's first day, which falls within these 90 days.
    r.DateFin = r.DateDebut + 90;
    return E.Refs.Creer(t, r);
  }
  // A test of AService attached to each service of AAttaches in the first
  // period.
  uint32_t Devoir(uint32_t AService, std::initializer_list<uint32_t> AAttaches = {}) {
    TypeDevoir d;
    B()->XiDevoir()->ValeursParDefaut(d);
    // Naming the service here does not attach the test to it. For that the service must be
    // repeated in the list, as in Devoir(n, {n}); with an empty list no relation is written and no
    // period is created.
    d.NumeroService = AService;
    d.DateDevoir = B()->ParametresAnnee()->GetPremiereDate() + 10;
    const uint32_t n = E.Refs.Creer(B()->XiDevoir(), d);
    for (uint32_t s : AAttaches) {
      TypeRelationDevoirService r;
      B()->XiRelationDevoirService()->ValeursParDefaut(r);
      r.NumeroDevoir = n;
      r.NumeroService = s;
      r.NumeroPeriodeNotationPrincipale = Periode();
      E.Refs.Creer(B()->XiRelationDevoirService(), r);
    }
    return n;
  }
  uint32_t Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                        const char16_t* ATexte) {
    TypeAppreciation a;
    B()->XiAppreciation()->ValeursParDefaut(a);
    a.NumeroEleve = AEleve;
    a.NumeroClasse = AClasse;
    a.NumeroService = AService;
    a.NumeroPeriodeNotation = Periode();
    // The rank is fixed, so two calls for the same pupil, class and service differ in nothing but
    // their text.
    a.Rang = 1;
    a.Intitule = ATexte;
    return E.Refs.Creer(B()->XiAppreciation(), a);
  }
  // An evaluation of AService by its teacher.
  uint32_t Evaluation(uint32_t AService) {
    TypeEvaluation v;
    B()->XiEvaluation()->ValeursParDefaut(v);
    v.NumeroService = AService;
    v.GenreIndividu = GIA_Professeur;
    // The teacher is read when the evaluation is created; a later change of the service's teacher
    // does not go through this helper again.
    v.NumeroIndividu = T()->GetNumeroProfesseur(AService);
    v.Libelle = u"Oral";
    return E.Refs.Creer(B()->XiEvaluation(), v);
  }

  // The part of AService in AClasse: its service of the same genre,
  // subject, group and teacher in that class.
  uint32_t Partie(uint32_t AService, uint32_t AClasse) {
    // The keys are reread at each call. After a teacher change on AService the search uses the new
    // teacher, and a part still under the former one does not match.
    const TypeService& r = T()->Article(AService);
    return T()->ChercherService(r.GenreService, r.NumeroMatiere, AClasse, r.NumeroGroupe,
                                r.NumeroProfesseur);
  }
  // AEleve's mark ANote in the test ADevoir.
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
    TypeNoteDEleve n;
    B()->XiNoteDEleve()->ValeursParDefaut(n);
    n.NumeroDevoir = ADevoir;
    n.NumeroEleve = AEleve;
    // Stored as given, with no conversion and no check that the pupil follows the test's service.
    n.Note = ANote;
    return E.Refs.Creer(B()->XiNoteDEleve(), n);
  }

  // Must stay declared before S: members are built in this order, and S is obtained from E.
  TEcoleEssai E;
  IPtr<IServiceService> S;
  uint32_t Meta = 0;
};

}  // namespace essai_service_notation
}  // namespace tessaron
