// The generated school of EcoleGeneree.h (same sizes, same seed) in a school
// base (TBaseXiSco) with real rows, for the benchmarks of the base's own
// queries and caches.
//
// The grid has five worked days of eight one-hour places (40 places a
// week), the lunch break on the fourth and fifth places of a day, served by
// two services (one a place); the year runs 45 weeks from Monday 1
// September 2025 (or another Monday given), the courses over its forty
// worked weeks.
//
// Beside the generic school: each class has two partitions of two parts
// (PartiesParClasse stays 4); a group is made of one or two parts of
// classes; the courses are placed; a father course (one in twenty, normal,
// two places within a day) has a son on each of its places over its weeks
// and holds its sons' resources, no other; the relations carry their
// course's alternation, subject and weighting; each teacher holds its own
// logins and constraints; the base holds the predefined rows that the
// course table's defaults name; the other required references of a row
// point at shared rows (ReferencesRequisesEssai.h); as the school's base
// file requires, each class has a level (one of four in turn) and the
// report template, each pupil the exit regime without code. The pupils'
// lists are made before them, without draws: the predefined civilities and
// a user's, countries, departments and towns (one town name in two
// departments), exit motives, reasons for an unpaid mutual insurance, the
// establishments attended before, a training module and a stream per level,
// boarding regimes (half-board and boarding, their meals managed),
// statuses, origins, insurers and mutual insurers. Each pupil refers to a
// row of each (in turn; the national-import copy, the Live@edu account and
// the photo excepted), holds its own address and logins, its weekly meals,
// and some a medical file or grants. A pupil is of a class over the year
// and, one in two, of a part of that class over the first half. Each
// substitute course cancels its normal course in its week (a cancellation
// of cause substitute, without cause row: one per normal course, over the
// weeks of all its substitutes), and one normal course in twenty is
// cancelled by hand in one week. Among the
// absences, one class absence in two has the accompaniment motive with two
// teachers related to it; the first one's absence of the same round is
// widened over the round's 200 places with the same motive, so that it
// accompanies that absence (alone or not). The draws beyond those of the
// generic school are made after them.
//
// The grading layer, without draws: the six predefined periods (the year's
// thirds and halves), for each class KMatieresNotees subjects in turn, each
// a service of a teacher in turn with its settings in the six periods, one
// assessment a trimester (attached to its trimester and semester) and a
// grade of every pupil of the class in it (one absent in eleven).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/EcoleGeneree.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/settings/FrequencesFeries.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron::banc {

// A school of realistic size: 2,400 pupils in 80 classes, 150 teachers,
// 2,000 courses with 12,000 relations, and absences of every teacher, class
// and room in each of the nine rounds of 200 places that cover the year.
inline constexpr TTailleEcole KEcoleRealiste{2000, 150,   80,   4,    60,  80,
                                             40,   12000, 2026, 2400, 800, 9 * (150 + 80 + 80)};

class TEcoleGenereeSco {
 public:
  static constexpr uint32_t KPlacesParJour = 8;
  static constexpr uint32_t KJoursParSemaine = 5;
  // The lunch break: places 3 and 4 of a day.
  static constexpr uint32_t KDebutDemiPension = 3;
  static constexpr uint32_t KFinDemiPension = 5;
  // A father course lasts two places, one son on each.
  static constexpr uint32_t KDureePere = 2;

  explicit TEcoleGenereeSco(const TTailleEcole& ATaille = KEcoleStandard)
      : TEcoleGenereeSco(ATaille, {}) {}
  // APreparer, when given, gets the base before any row is made (a file base
  // bound to it may take its version then, which empties the base). The
  // year starts on APremierJour, a Monday.
  TEcoleGenereeSco(const TTailleEcole& ATaille, const std::function<void(TBaseXiSco*)>& APreparer,
                   TDateTime APremierJour = PremierJour())
      : FPremierJour(APremierJour), FAlea(ATaille.Graine) {
    if (APreparer) APreparer(&*Base);
    DefinirGrilleEtAnnee();
    CreerLignesPredefiniesDesCours();
    SemainesTravaillees = TEcoleGeneree::SemainesTravailleesEcole();
    for (uint32_t k = 0; k < ATaille.Matieres; ++k)
      Matieres.push_back(
          base_matieres_essai::MatiereEssai(Base->XiMatiere(), Nom(u"MATIERE", k), Nom(u"M", k)));
    CreerProfesseurs(ATaille.Professeurs);
    CreerNiveauxEtRegime();
    CreerClassesEtParties(ATaille.Classes, ATaille.PartiesParClasse);
    CreerGroupes(ATaille.Groupes);
    CreerSalles(ATaille.Salles);
    for (uint32_t k = 0; k < ATaille.Cours; ++k) CreerCours(k);
    for (uint32_t c : Cours) CreerRelationsDeBase(c);
    for (uint32_t k = 3 * ATaille.Cours; k < ATaille.Relations; ++k) CreerRelationSupplementaire();
    DonnerAuxPeresLesRessourcesDesFils();
    // No draw: the generic school's draws stay as they were.
    CreerListesEleves();
    for (uint32_t k = 0; k < ATaille.Eleves; ++k) CreerEleve(k);
    for (uint32_t k = 0; k < ATaille.CoursSubstitutsEtHistoriques; ++k) CreerCoursHorsNormal(k);
    CreerAbsences(ATaille.Absences);
    // Draws beyond the generic school's.
    ComposerGroupes();
    CreerAnnulations();
    CreerAccompagnements();
    CreerNotation();
  }

  TypeDomaine PremierSemestre() const { return MoitieSemaines(true); }
  // The first day of the year unless another was given.
  static TDateTime PremierJour() { return TEcoleGeneree::PremierJour(); }
  // The first day of this school's year.
  TDateTime PremierJourAnnee() const { return FPremierJour; }
  // The day after the last day of the year.
  TDateTime FinAnnee() const { return FPremierJour + 7.0 * 45; }

  TBaseScoEssai Base;
  // The rows that required references point at.
  TReferencesRequisesEssai Refs;
  TypeDomaine SemainesTravaillees;
  std::vector<uint32_t> Matieres;
  // The resources of each kind, in increasing number.
  TTableauEnum<TypeGenreRessource, std::vector<uint32_t>> Ressources;
  // The parts of each class, in the order of Ressources[Classe].
  std::vector<std::vector<uint32_t>> PartiesDeClasse;
  std::vector<uint32_t> Cours;
  std::vector<uint32_t> Eleves;
  // Substitute courses with the normal course each stands for.
  std::vector<std::pair<uint32_t, uint32_t>> CoursSubstituts;
  std::vector<uint32_t> CoursHistoriques;
  std::vector<uint32_t> Absences;
  uint32_t MotifAccompagnement = 0;
  static constexpr uint32_t KNiveaux = 4;
  std::vector<uint32_t> Niveaux;
  uint32_t MaquetteReleve = 0;
  uint32_t RegimeSortie = 0;
  // The pupils' boarding regimes (half-board, external, boarding: pupil k
  // has regime k % 3), statuses and grants; the medical items and files.
  static constexpr uint32_t KRegimeDemiPension = 0;
  static constexpr uint32_t KRegimeExterne = 1;
  static constexpr uint32_t KRegimeInternat = 2;
  std::vector<uint32_t> RegimesEleve;
  std::vector<uint32_t> StatutsEleve;
  std::vector<uint32_t> Bourses;
  std::vector<uint32_t> InfosMedicales;
  std::vector<uint32_t> DossiersMedicaux;
  // The identity lists: civilities (the four predefined ones, then a
  // user's), countries (France first), towns, exit motives, the
  // establishments attended before, a training module and a stream per
  // level; the pupils' addresses; the logins of pupils and teachers.
  std::vector<uint32_t> Civilites;
  std::vector<uint32_t> Pays;
  std::vector<uint32_t> Villes;
  std::vector<uint32_t> MotifsDeSortie;
  std::vector<uint32_t> EtablissementsPrecedents;
  std::vector<uint32_t> MEFs;
  std::vector<uint32_t> Filieres;
  std::vector<uint32_t> Adresses;
  uint32_t NombreAuthentifiants = 0;
  // The pupils of each class, in the order of Ressources[Classe].
  std::vector<std::vector<uint32_t>> ElevesDeClasse;
  // The grading layer: the periods of the six slots, the services (per
  // class, KMatieresNotees in a row), the assessments and the grades.
  static constexpr uint32_t KMatieresNotees = 4;
  uint32_t PeriodesStd[KNombrePeriodesNotationStd] = {};
  std::vector<uint32_t> ServicesNotation;
  std::vector<uint32_t> Devoirs;
  uint32_t NombreNotes = 0;

 private:
  static UString Nom(const char16_t* APrefixe, uint32_t AIndice) {
    UString r = APrefixe;
    for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t Tirer(uint32_t ANombre) { return uint32_t(FAlea() % ANombre); }
  uint32_t Une(const std::vector<uint32_t>& ANumeros) {
    return ANumeros[Tirer(uint32_t(ANumeros.size()))];
  }
  uint32_t Une(TypeGenreRessource AGenre) { return Une(Ressources[AGenre]); }

  // The week sets without the weeks the year does not work, as the year's
  // service leaves them: a base read again finds nothing to correct.
  void AccorderFrequencesAuxSemainesChomees() {
    TypeDomaine LAnciennes, LChomees;
    Base->RequetesDomaines()->RecalculerDomaineSemainesChomees(LAnciennes, LChomees);
    TypeDomainesFrequences F;
    Base->ParametresAnnee()->GetDomainesFrequences(F);
    MajFrequencesApresModifSemainesFeriees(F, TypeDomaine(), LChomees, false);
    for (size_t i = 0; i < F.size(); ++i)
      Base->ParametresAnnee()->SetDomaineFrequence(int32_t(i), F[i]);
  }

  void DefinirGrilleEtAnnee() {
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.JoursOuvres = {true, true, true, true, true, false, false};
    g.PremierJourSemaine = 2;
    g.PlacesParSequence = 1;
    g.SequencesParJour = KPlacesParJour;
    g.DureeSequence = TypeDuree(1.0 / 24);
    Base->InitialiserParametres(g);
    TParametresGrille& p = *Base->ParametresGrille();
    p.SetActivationDemiPension(true);
    p.SetDebutDemiPension(KDebutDemiPension);
    p.SetFinDemiPension(KFinDemiPension);
    for (int32_t s = 0; s < 4; ++s) {
      p.SetDebutServiceDemiPension(s, KDebutDemiPension + uint32_t(s));
      p.SetFinServiceDemiPension(s, KDebutDemiPension + 1 + uint32_t(s));
      p.SetServiceDemiPensionActif(s, s < 2);
    }
    Base->ParametresAnnee()->SetPremiereDate(FPremierJour);
    Base->ParametresAnnee()->SetDerniereDate(FPremierJour + (7.0 * 45 - 1));
    AccorderFrequencesAuxSemainesChomees();
    // The meals of the half-board and boarding pupils are managed.
    Base->ParametresConfiguration()->SetActivationGestionDemiPension(RepasMidi, true);
    Base->ParametresConfiguration()->SetActivationGestionDemiPension(RepasSoir, true);
    const TypeCours LCours = Base.CoursValide();
    Refs.Utiliser(Base->XiAlternance(), LCours.NumeroAlternance);
    Refs.Utiliser(Base->XiMatiere(), LCours.NumeroMatiere);
    Refs.Utiliser(Base->XiModalite(), LCours.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), LCours.NumeroPonderation);
  }

  // The predefined rows a real base holds that the course table's defaults
  // name (a substitute's temporary course takes them): the empty
  // alternation, the CG modality and the 60/60 weighting.
  void CreerLignesPredefiniesDesCours() {
    TXiAlternance* t = Base->XiAlternance();
    if (t->GetNumeroStd(OCA_Vide) == 0) {
      TypeAlternance a;
      t->ValeursParDefaut(a);
      a.OrigineCreation = OCA_Vide;
      a.Code.clear();
      a.ChoixFrequence = CChoixFrequenceH;
      t->SetNumeroStd(OCA_Vide, Refs.Creer(t, a));
    }
    // The rows of a valid course made first: those below do not take
    // their keys.
    Base.CoursValide();
    TXiModalite* m = Base->XiModalite();
    if (m->NumeroModaliteCG() == 0)
      m->SetNumeroModaliteCG(
          base_matieres_essai::ModaliteEssai(m, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    TXiPonderation* p = Base->XiPonderation();
    if (p->NumeroPonderationParDefaut() == 0) {
      uint32_t n = p->ChercherParFraction(60, 60);
      if (n == 0) n = base_matieres_essai::PonderationEssai(p, 60, 60);
      p->SetNumeroPonderationParDefaut(n);
    }
  }

  void CreerProfesseurs(uint32_t ANombre) {
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeProfesseur r;
      Base->XiProfesseur()->ValeursParDefaut(r);
      r.Nom = Nom(u"PROF", k);
      r.NombreDOccurences = 1;
      // Its own logins, as a pupil has.
      const UString LLogin = Nom(u"prof.", k);
      r.NumeroAuthentifiant = CreerAuthentifiant(LLogin, GAut_Nebrix, GConnex_PersonnelProfs);
      r.NumeroAuthentifiantENT = CreerAuthentifiant(LLogin, GAut_ENT, GConnex_PersonnelProfs);
      r.NumeroAuthentifiantTulvanex =
          CreerAuthentifiant(LLogin, GAut_Tulvanex, GConnex_PersonnelProfs);
      // Its own constraints, as the teacher service gives each teacher.
      TypeContraintesProfesseur c;
      Base->XiContraintesProfesseur()->ValeursParDefaut(c);
      r.NumeroContraintes = Refs.Creer(Base->XiContraintesProfesseur(), c);
      Ressources[TypeGenreRessource::Professeur].push_back(Refs.Creer(Base->XiProfesseur(), r));
    }
  }

  // What a school's base file requires beyond the memory tables: the levels
  // that the classes take in turn, the report template they share (with its
  // letter header), and the
  // pupils' exit regime (the table's empty regime when it has one).
  void CreerNiveauxEtRegime() {
    for (uint32_t k = 0; k < KNiveaux; ++k) {
      TypeNiveau n;
      Base->XiNiveau()->ValeursParDefaut(n);
      n.Libelle = Nom(u"NIVEAU", k);
      Niveaux.push_back(Refs.Creer(Base->XiNiveau(), n));
    }
    TypeEntete e;
    Base->XiEntete()->ValeursParDefaut(e);
    e.Libelle = u"ENTETE";
    TypeMaquetteReleve m;
    Base->XiMaquetteReleve()->ValeursParDefaut(m);
    m.Libelle = u"RELEVE";
    m.NumeroEntete = Refs.Creer(Base->XiEntete(), e);
    MaquetteReleve = Refs.Creer(Base->XiMaquetteReleve(), m);
    RegimeSortie = Base->XiRegimeSortie()->NumeroRegimeStandard();
    if (RegimeSortie == 0) RegimeSortie = Refs.Creer(Base->XiRegimeSortie(), TypeRegimeSortie{});
  }

  // The row of the table equal to ARecord on the index's whole key, made
  // when there is none (the initial-rows step may have made it).
  template <class T>
  uint32_t LigneOuCreee(TXiClientServeur<T>* ATable, TIndexComparaison_* AIndex, const T& ARecord) {
    const uint32_t n = AIndex->Chercher(&ARecord, 0);
    return n != 0 ? n : Refs.Creer(ATable, ARecord);
  }

  // The pupils' lists, taken in turn by pupil k (no draw): three boarding
  // regimes, three statuses (two sharing a national code), two origins,
  // insurers and mutual insurers, three grants, four medical items; the
  // civilities, places, exit motives, reasons, previous establishments, a
  // training module and a stream per level.
  void CreerListesEleves() {
    const struct {
      const char16_t* Libelle;
      TypeRepasEleve Repas;
    } LRegimes[] = {{u"DEMI-PENSIONNAIRE", {RepasMidi}},
                    {u"EXTERNE", {}},
                    {u"INTERNE", {RepasMidi, RepasSoir}}};
    for (const auto& g : LRegimes) {
      TypeRegimeEleve r;
      Base->XiRegimeEleve()->ValeursParDefaut(r);
      r.LibelleLong = g.Libelle;
      r.GenreRegime = g.Repas;
      r.Internat = g.Repas.Contient(RepasSoir);
      RegimesEleve.push_back(
          LigneOuCreee(Base->XiRegimeEleve(), Base->XiRegimeEleve()->IndexLibelleLong(), r));
    }
    const char16_t* LStatuts[][2] = {
        {u"SCOLAIRE", u"ST"}, {u"APPRENTI", u"AP"}, {u"SCOLAIRE EN ALTERNANCE", u"ST"}};
    for (const auto& t : LStatuts) {
      TypeStatutEleve r;
      r.LibelleLong = t[0];
      r.CodeSconet = t[1];
      StatutsEleve.push_back(Refs.Creer(Base->XiStatutEleve(), r));
    }
    for (uint32_t k = 0; k < 2; ++k) {
      TypeProvenance p;
      p.LibelleLong = Nom(u"PROVENANCE", k);
      FProvenances.push_back(Refs.Creer(Base->XiProvenance(), p));
      TypeCompagnieAssurance a;
      a.Nom = Nom(u"ASSURANCE", k);
      FAssurances.push_back(Refs.Creer(Base->XiCompagnieAssurance(), a));
      TypeMutuelle m;
      m.Nom = Nom(u"MUTUELLE", k);
      FMutuelles.push_back(Refs.Creer(Base->XiMutuelle(), m));
    }
    for (const char16_t* c : {u"BN", u"BM", u"BL"}) {
      TypeBourse b;
      b.Code = c;
      b.BourseNationale = Bourses.empty();
      Bourses.push_back(Refs.Creer(Base->XiBourse(), b));
    }
    const struct {
      const char16_t* Libelle;
      TypeGenreInfoMedicale Genre;
    } LInfos[] = {{u"Lait", IFM_Allergie},
                  {u"Lait", IFM_Restriction},
                  {u"BCG", IFM_Vaccination},
                  {u"Arachide", IFM_Allergie}};
    for (const auto& i : LInfos) {
      TypeInfoMedicale r;
      Base->XiInfoMedicale()->ValeursParDefaut(r);
      r.Libelle = i.Libelle;
      r.TypeInfo = i.Genre;
      r.Alimentaire = i.Genre == IFM_Allergie;
      InfosMedicales.push_back(
          LigneOuCreee(Base->XiInfoMedicale(), Base->XiInfoMedicale()->IndexTypeInfoLibelle(), r));
    }
    CreerCivilitesEtLieux();
    CreerListesScolarite();
  }

  // The four predefined civilities (the initial rows' or made here), then a
  // user's; five countries; the towns of five departments.
  void CreerCivilitesEtLieux() {
    TXiCivilite* c = Base->XiCivilite();
    const std::pair<TypeOrigineCreationCivilite, const char16_t*> LCivilites[] = {
        {OCC_Pre_Monsieur, u"M."},
        {OCC_Pre_Mademoiselle, u"Mlle"},
        {OCC_Pre_Madame, u"Mme"},
        {OCC_Pre_MonsieurMadame, u"M. et Mme"}};
    for (const auto& [o, LNom] : LCivilites) {
      uint32_t n = c->TrouverParOrigine(o);
      if (n == 0) {
        TypeCivilite r;
        c->ValeursParDefaut(r);
        r.OrigineCreation = o;
        r.Nom = LNom;
        n = Refs.Creer(c, r);
      }
      Civilites.push_back(n);
    }
    TypeCivilite u;
    c->ValeursParDefaut(u);
    u.Nom = u"Mx";
    Civilites.push_back(LigneOuCreee(c, c->IndexNom(), u));

    const char16_t* LPays[][3] = {{u"FR", u"FRANCE", u"FRANÇAISE"},
                                  {u"BE", u"BELGIQUE", u"BELGE"},
                                  {u"MA", u"MAROC", u"MAROCAINE"},
                                  {u"PT", u"PORTUGAL", u"PORTUGAISE"},
                                  {u"VN", u"VIÊT NAM", u"VIETNAMIENNE"}};
    for (const auto& x : LPays) {
      TypePays r;
      r.Code = x[0];
      r.Nom = x[1];
      r.Nationalite = x[2];
      Pays.push_back(LigneOuCreee(Base->XiPays(), Base->XiPays()->IndexNom(), r));
    }
    const char16_t* LDepartements[][2] = {{u"075", u"PARIS"},
                                          {u"092", u"HAUTS-DE-SEINE"},
                                          {u"093", u"SEINE-SAINT-DENIS"},
                                          {u"094", u"VAL-DE-MARNE"},
                                          {u"974", u"LA RÉUNION"}};
    std::vector<uint32_t> LNumerosDepartements;
    for (const auto& x : LDepartements) {
      TypeDepartement r;
      r.Code = x[0];
      r.Libelle = x[1];
      LNumerosDepartements.push_back(
          LigneOuCreee(Base->XiDepartement(), Base->XiDepartement()->IndexCode(), r));
    }
    // Saint-Denis in two departments.
    const struct {
      const char16_t* Libelle;
      uint32_t Departement;
      const char16_t* Insee;
      const char16_t* CodePostal;
    } LVilles[] = {
        {u"PARIS", 0, u"75056", u"75011"},     {u"BOULOGNE-BILLANCOURT", 1, u"92012", u"92100"},
        {u"NANTERRE", 1, u"92050", u"92000"},  {u"SAINT-DENIS", 2, u"93066", u"93200"},
        {u"MONTREUIL", 2, u"93048", u"93100"}, {u"CRÉTEIL", 3, u"94028", u"94000"},
        {u"VINCENNES", 3, u"94080", u"94300"}, {u"SAINT-DENIS", 4, u"97411", u"97400"}};
    for (const auto& v : LVilles) {
      TypeVille r;
      r.Libelle = v.Libelle;
      r.NumeroDepartement = LNumerosDepartements[v.Departement];
      r.CodeCommuneInsee = v.Insee;
      Villes.push_back(
          LigneOuCreee(Base->XiVille(), Base->XiVille()->IndexLibelleDepartement(), r));
      FCodesPostaux.push_back(v.CodePostal);
    }
  }

  // Exit motives, reasons for an unpaid mutual insurance, three
  // establishments attended before, and per level a training module and a
  // stream.
  void CreerListesScolarite() {
    for (const char16_t* m : {u"DÉMÉNAGEMENT", u"FIN DE SCOLARITÉ", u"RÉORIENTATION"}) {
      TypeMotifDeSortie r;
      r.LibelleLong = m;
      MotifsDeSortie.push_back(Refs.Creer(Base->XiMotifDeSortie(), r));
    }
    for (const char16_t* m : {u"NON ADHÉRENT", u"PRISE EN CHARGE"}) {
      TypeRaisonNonCotisationMutuelle r;
      r.Libelle = m;
      FRaisonsNonCotisation.push_back(Refs.Creer(Base->XiRaisonNonCotisationMutuelle(), r));
    }
    const char16_t* LEtablissements[][2] = {{u"COLLÈGE JEAN MOULIN", u"0930001A"},
                                            {u"COLLÈGE LOUISE MICHEL", u"0930002B"},
                                            {u"ÉCOLE DU CENTRE", u"0750003C"}};
    for (const auto& x : LEtablissements) {
      TypeEtablissement r;
      Base->XiEtablissement()->ValeursParDefaut(r);
      r.Nom = x[0];
      r.NumeroRNE = x[1];
      EtablissementsPrecedents.push_back(Refs.Creer(Base->XiEtablissement(), r));
    }
    for (uint32_t k = 0; k < Niveaux.size(); ++k) {
      TypeMEF m;
      Base->XiMEF()->ValeursParDefaut(m);
      m.Code = Nom(u"MEF", k);
      m.Code2 = u"1";
      m.Libelle = Nom(u"MEF ", k);
      m.NumeroNiveau = Niveaux[k];
      MEFs.push_back(Refs.Creer(Base->XiMEF(), m));
      TypeFiliere f;
      Base->XiFiliere()->ValeursParDefaut(f);
      f.LibelleCourt = Nom(u"FILIERE", k);
      f.LibelleLong = f.LibelleCourt;
      Filieres.push_back(Refs.Creer(Base->XiFiliere(), f));
    }
    const std::pair<TypeOrigineCreationExamenScolaire, const char16_t*> LExamens[] = {
        {OCES_Pre_SerieGenerale, u"SÉRIE GÉNÉRALE"},
        {OCES_Pre_SerieProfessionnelle, u"SÉRIE PROFESSIONNELLE"}};
    for (const auto& [o, LLibelle] : LExamens) {
      uint32_t n = Base->XiExamenScolaire()->GetNumeroStd(o);
      if (n == 0) {
        TypeExamenScolaire e;
        Base->XiExamenScolaire()->ValeursParDefaut(e);
        e.OrigineCreation = o;
        e.Abreviation = Nom(u"S", uint32_t(o));
        e.LibelleLong = LLibelle;
        n = Refs.Creer(Base->XiExamenScolaire(), e);
      }
      FExamens.push_back(n);
    }
  }

  // A login of that kind and population, with the year's first day as the
  // date of its password.
  uint32_t CreerAuthentifiant(const UString& ALogin, TypeGenreAuthentifiant AGenre,
                              TypeGenreConnexion AConnexion) {
    TypeAuthentifiant a;
    Base->XiAuthentifiant()->ValeursParDefaut(a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = AConnexion;
    a.Login.SetEnClair(ALogin);
    a.DateModifMDP = FPremierJour;
    ++NombreAuthentifiants;
    return Refs.Creer(Base->XiAuthentifiant(), a);
  }
  uint32_t CreerAuthentifiant(uint32_t k, TypeGenreAuthentifiant AGenre) {
    return CreerAuthentifiant(Nom(u"eleve.", k), AGenre, GConnex_Eleves);
  }

  // The address of pupil k, in town k in turn.
  uint32_t CreerAdresse(uint32_t k) {
    TypeCoordonnees a;
    Base->XiCoordonnees()->ValeursParDefaut(a);
    a.Adresse1 = Nom(u"", 1 + k % 120) + u" RUE DES ÉCOLES";
    if (k % 5 == 0) a.Adresse2 = Nom(u"BÂTIMENT ", k % 7);
    a.CodePostal = FCodesPostaux[k % Villes.size()];
    a.NumeroVille = Villes[k % Villes.size()];
    a.NumeroPays = Pays.front();
    a.TelephoneFixe = Nom(u"01 45 ", 100000 + k);
    a.TelephonePortable.Indicatif = u"33";
    a.TelephonePortable.Numero = Nom(u"06", 10000000 + k);
    a.SMSAutorise = k % 2 == 0;
    a.Email = Nom(u"eleve", k) + u"@exemple.fr";
    a.EmailAutorise = k % 3 != 0;
    const uint32_t n = Refs.Creer(Base->XiCoordonnees(), a);
    Adresses.push_back(n);
    return n;
  }

  // Pupil k of the class of rank AClasse (of level AClasse % the levels):
  // names, birth, address, schooling now and before, logins, insurance,
  // certificates and meals, each reference to a row of its list in turn.
  void CompleterEleve(uint32_t k, size_t AClasse, TypeEleve& r) {
    static constexpr const char16_t* KPrenoms[] = {
        u"Jean",    u"Hélène", u"Lucas",   u"Zoé",    u"Mathéo", u"Anne-Sophie",
        u"Noah",    u"Chloé",  u"Léo",     u"Li Mei", u"Adam",   u"Marie Claire",
        u"Gabriel", u"Inès",   u"Raphaël", u"Maëlys"};
    const size_t LNiveau = AClasse % (Niveaux.empty() ? 1 : Niveaux.size());
    const bool LFille = k % 2 == 1;
    r.Prenom = KPrenoms[k % std::size(KPrenoms)];
    if (k % 3 == 0) r.Prenom2 = LFille ? u"Marie" : u"Pierre";
    r.NumeroCivilite = k % 50 == 49 ? Civilites.back() : Civilites[LFille ? 1 : 0];
    if (k % 6 != 0) {
      r.NumeroNational = Nom(u"", 100000000 + k);
      r.NumeroNational.push_back(char16_t(u'A' + k % 26));
    }
    r.InfoNaissance.Date =
        std::floor(FPremierJour.Valeur - 365.25 * double(11 + LNiveau) - double(k % 365));
    r.InfoNaissance.Sexe = LFille;
    r.InfoNaissance.NumeroVilleNaissance = Villes[(k / 3) % Villes.size()];
    r.InfoNaissance.NumeroPaysNaissance = Pays[k % 10 == 9 ? 1 + k % 4 : 0];
    r.InfoNaissance.NumeroPaysNat = Pays[k % 20 == 19 ? 1 + k % 4 : 0];
    r.NumeroCoordonnees = CreerAdresse(k);
    r.NumeroDansEtablissement = Nom(u"", 1000 + k);
    r.DateEntreeEtablissement = FPremierJour - double(365 * (k % 3));
    if (k % 20 == 19) {
      // Leaves at the end of the year.
      r.DateSortieEtablissement = FinAnnee() - 1;
      r.NumeroMotifDeSortie = MotifsDeSortie[(k / 20) % MotifsDeSortie.size()];
    }
    TypeScolariteActive& a = r.ScolariteActive;
    if (!MEFs.empty()) a.NumeroMEF = MEFs[LNiveau];
    a.Redoublant = k % 17 == 0;
    a.NumeroRegimeEleve = RegimesEleve[k % 3];
    a.NumeroStatutEleve = StatutsEleve[k % 3];
    a.DateDebutScolarite = FPremierJour;
    a.DateFinScolarite = FinAnnee() - 1;
    TypeScolaritePrecedente& p = r.ScolaritePrecedente;
    if (!MEFs.empty()) p.NumeroMEF = MEFs[(LNiveau + MEFs.size() - 1) % MEFs.size()];
    p.NumeroStatutEleve = StatutsEleve[(k + 1) % 3];
    p.DateDebutScolarite = FPremierJour - 365.0;
    p.DateFinScolarite = FPremierJour - 60.0;
    p.NumeroEtablissement = EtablissementsPrecedents[k % EtablissementsPrecedents.size()];
    p.NomClasse = Nom(u"CLASSE ", k % 12);
    r.NumeroDernierEtablissement = p.NumeroEtablissement;
    r.NumeroProvenance = FProvenances[k % 2];
    r.NumeroCompagnieAssurance = FAssurances[k % 2];
    r.PoliceAssurance = Nom(u"POL-", k);
    r.NumeroMutuelle = FMutuelles[(k / 2) % 2];
    r.CotisationMutuelle = k % 7 == 0 ? TE_Non : TE_Oui;
    if (k % 7 == 0) r.NumeroRaisonNonCotisationMutuelle = FRaisonsNonCotisation[(k / 7) % 2];
    if (k % 4 == 0) r.NumeroDossierMedical = CreerDossierMedical(k);
    if (k % 2 == 0) r.NumeroExamenScolaire = FExamens[(k / 2) % FExamens.size()];
    if (!Filieres.empty()) r.NumeroFiliere = Filieres[LNiveau];
    // The meals of the regime: half-board at midday on the worked days,
    // boarding also in the evening from Monday to Thursday.
    const uint32_t LRegime = k % 3;
    for (size_t j = 0; j < KJoursParSemaine; ++j) {
      if (LRegime != KRegimeExterne) r.RegimeHebdomadaire[j] = {RepasMidi};
      if (LRegime == KRegimeInternat && j < 4) r.RegimeHebdomadaire[j] = {RepasMidi, RepasSoir};
    }
    if (LRegime == KRegimeInternat) {
      r.Dortoir = Nom(u"D", k % 3);
      r.NumeroChambre = Nom(u"", 100 + k % 40);
    }
    r.IdentifiantSelf = Nom(u"S", k);
    r.AdhesionTransport = k % 4 == 1;
    r.Attestations.ASSR1 = k % 3 == 0 ? TE_Oui : TE_Inconnu;
    if (r.Attestations.ASSR1 == TE_Oui) r.Attestations.DateASSR1 = FPremierJour - 200.0;
    r.NumeroSecuriteSociale.Numero = Nom(LFille ? u"2" : u"1", 1000000000 + k);
    r.NumeroSecuriteSociale.Cle = Nom(u"", 10 + k % 89);
    r.NumeroAuthentifiant = CreerAuthentifiant(k, GAut_Nebrix);
    r.NumeroAuthentifiantENT = CreerAuthentifiant(k, GAut_ENT);
    if (k % 4 == 1) r.NumeroAuthentifiantCAS = CreerAuthentifiant(k, GAut_CAS);
    if (k % 6 == 2) r.NumeroAuthentifiantIManuel = CreerAuthentifiant(k, GAut_IManuel);
    if (k % 6 == 3) r.NumeroAuthentifiantImportENT = CreerAuthentifiant(k, GAut_ImportENT);
  }

  // One or two of the three grants of pupil k, one pupil in five.
  void CreerBourses(uint32_t k, uint32_t AEleve) {
    if (k % 5 != 0) return;
    for (uint32_t b = 0; b <= (k / 5) % 2; ++b) {
      TypeRelationBourseEleve r;
      r.NumeroBourse = Bourses[(k / 5 + b) % 3];
      r.NumeroEleve = AEleve;
      Refs.Creer(Base->XiRelationBourseEleve(), r);
    }
  }

  // The file of pupil k: the doctor, and one or two items.
  uint32_t CreerDossierMedical(uint32_t k) {
    TypeDossierMedical d;
    d.NomMedecin = Nom(u"DOCTEUR ", k);
    d.HospitatlisationAutorise = true;
    d.Confidentiel = k % 8 == 0;
    const uint32_t n = Refs.Creer(Base->XiDossierMedical(), d);
    DossiersMedicaux.push_back(n);
    for (uint32_t i = 0; i <= (k / 4) % 2; ++i) {
      TypeRelationDossierInfoMedical r;
      r.NumeroDossierMedical = n;
      r.NumeroInfoMedicale = InfosMedicales[(k / 4 + i) % InfosMedicales.size()];
      r.DateRappel = FPremierJour + double(k % 200);
      Refs.Creer(Base->XiRelationDossierInfoMedical(), r);
    }
    return n;
  }

  // Each class with partitions of two parts, ANombreParties parts in all.
  void CreerClassesEtParties(uint32_t ANombre, uint32_t ANombreParties) {
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeClasse c;
      Base->XiClasse()->ValeursParDefaut(c);
      c.Nom = Nom(u"CLASSE", k);
      c.NumeroNiveau = Niveaux[k % Niveaux.size()];
      c.NumeroMaquetteReleve = MaquetteReleve;
      const uint32_t LClasse = Refs.Creer(Base->XiClasse(), c);
      Ressources[TypeGenreRessource::Classe].push_back(LClasse);
      std::vector<uint32_t>& LParties = PartiesDeClasse.emplace_back();
      uint32_t LPartition = 0;
      for (uint32_t p = 0; p < ANombreParties; ++p) {
        if (p % 2 == 0) {
          TypePartition n;
          Base->XiPartition()->ValeursParDefaut(n);
          n.NumeroClasse = LClasse;
          n.Nom = Nom(u"PN", k * ANombreParties + p);
          LPartition = Refs.Creer(Base->XiPartition(), n);
        }
        TypePartieDeClasse r;
        Base->XiPartieDeClasse()->ValeursParDefaut(r);
        r.NumeroClasse = LClasse;
        r.NumeroPartition = LPartition;
        r.Nom = Nom(u"PARTIE", k * ANombreParties + p);
        LParties.push_back(Refs.Creer(Base->XiPartieDeClasse(), r));
        Ressources[TypeGenreRessource::PartieDivision].push_back(LParties.back());
      }
    }
  }

  void CreerGroupes(uint32_t ANombre) {
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeGroupe r;
      Base->XiGroupe()->ValeursParDefaut(r);
      r.NomKIV = Nom(u"GROUPE", k);
      r.NomMALVERO = r.NomKIV;
      Ressources[TypeGenreRessource::Groupe].push_back(Refs.Creer(Base->XiGroupe(), r));
    }
  }

  void CreerSalles(uint32_t ANombre) {
    TypeSite s;
    Base->XiSite()->ValeursParDefaut(s);
    s.Nom = u"SITE";
    const uint32_t LSite = Refs.Creer(Base->XiSite(), s);
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeSalle r;
      Base->XiSalle()->ValeursParDefaut(r);
      r.Nom = Nom(u"SALLE", k);
      r.NumeroSite = LSite;
      r.NombreDOccurences = 1;
      Ressources[TypeGenreRessource::Salle].push_back(Refs.Creer(Base->XiSalle(), r));
    }
  }

  TypeDomaine MoitieSemaines(bool APremiere) const {
    return banc::MoitieSemaines(SemainesTravaillees, APremiere);
  }
  TypeDomaine DomaineAuHasard() {
    return banc::DomaineAuHasard(SemainesTravaillees, [this](uint32_t n) { return Tirer(n); });
  }

  // A placed course; its own father unless it is a son, whose link to its
  // father is the course relation that a base file keeps (a son read back
  // without one has no father).
  uint32_t CreerCoursSco(TypeCours c) {
    c.Etat = TypeEtatCours::Pose;
    const uint32_t n = Refs.Creer(Base->XiCours(), c);
    if (c.Parente != TypeParenteCours::CoursFils) {
      c = Base->XiCours()->Article(n);
      c.NumeroCoursPere = n;
      Base->XiCours()->Modifier(n, c);
    } else {
      TypeRelationCours r;
      Base->XiRelationCours()->ValeursParDefaut(r);
      r.NumeroCoursPere = c.NumeroCoursPere;
      r.NumeroCoursFils = n;
      Refs.Creer(Base->XiRelationCours(), r);
    }
    return n;
  }

  void CreerCours(uint32_t AIndice) {
    TypeCours c = Base.CoursValide();
    c.Place = Tirer(40);
    c.Duree = 1 + Tirer(2);
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.NumeroMatiere = Une(Matieres);
    c.DomaineCours = DomaineAuHasard();
    c.DomainePotentiel = c.DomaineCours;
    const uint32_t s = Tirer(100);
    c.StatutCours = s < 95   ? TypeStatutCours::EnseignementNormal
                    : s < 97 ? TypeStatutCours::ConseilDeClasse
                             : TypeStatutCours::EnseignementAnnule;
    // The draws above are made for every course; a father and its sons then
    // take the shape of a complex course: a normal father of two places
    // within a day, each son one lesson of it, the first on its first place
    // and the second on its second (a son's place is relative to its
    // father), over the father's weeks.
    if (AIndice % 20 == 0) {
      c.Parente = TypeParenteCours::CoursPere;
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Duree = KDureePere;
      if (c.Place % KPlacesParJour + KDureePere > KPlacesParJour)
        c.Place -= c.Place % KPlacesParJour + KDureePere - KPlacesParJour;
      FPere = 0;
    } else if (AIndice % 20 <= KDureePere && FPere != 0) {
      const TypeCours& LPere = Base->XiCours()->Article(FPere);
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = FPere;
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Place = AIndice % 20 - 1;
      c.Duree = 1;
      c.DomaineCours = LPere.DomaineCours;
      c.DomainePotentiel = LPere.DomainePotentiel;
    }
    const uint32_t n = CreerCoursSco(c);
    if (c.Parente == TypeParenteCours::CoursPere) FPere = n;
    Cours.push_back(n);
  }

  // A father's own draws are made but not written: its resources are those
  // of its sons (DonnerAuxPeresLesRessourcesDesFils).
  void Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
              const TypeDomaine& ADomaine) {
    if (Base->XiCours()->Article(ACours).Parente == TypeParenteCours::CoursPere) return;
    RelierSansCondition(ACours, AGenre, ARessource, ADomaine);
  }
  void RelierSansCondition(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine) {
    const TypeCours& c = Base->XiCours()->Article(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    r.NumeroAlternance = c.NumeroAlternance;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroPonderation = c.NumeroPonderation;
    Refs.Creer(Base->XiRelationCoursRessource(), r);
  }
  TypeDomaine DomaineDuCours(uint32_t ACours) const {
    return Base->XiCours()->Article(ACours).DomaineCours;
  }

  void CreerRelationsDeBase(uint32_t ACours) {
    const TypeDomaine d = DomaineDuCours(ACours);
    Relier(ACours, TypeGenreRessource::Professeur, Une(TypeGenreRessource::Professeur), d);
    const uint32_t t = Tirer(10);
    if (t < 6) {
      Relier(ACours, TypeGenreRessource::Classe, Une(TypeGenreRessource::Classe), d);
    } else if (t < 8) {
      Relier(ACours, TypeGenreRessource::Groupe, Une(TypeGenreRessource::Groupe), d);
    } else {
      const std::vector<uint32_t>& LParties =
          PartiesDeClasse[Tirer(uint32_t(PartiesDeClasse.size()))];
      Relier(ACours, TypeGenreRessource::PartieDivision, Une(LParties), d);
    }
    Relier(ACours, TypeGenreRessource::Salle, Une(TypeGenreRessource::Salle), d);
  }

  void CreerRelationSupplementaire() {
    const uint32_t c = Une(Cours);
    TypeDomaine d = DomaineDuCours(c);
    const TypeDomaine LMoitie = d * MoitieSemaines(Tirer(2) == 0);
    if (Tirer(4) == 0 && !LMoitie.EstVide()) d = LMoitie;
    const uint32_t t = Tirer(10);
    const TypeGenreRessource g = t < 4   ? TypeGenreRessource::Professeur
                                 : t < 7 ? TypeGenreRessource::Classe
                                         : TypeGenreRessource::Salle;
    Relier(c, g, Une(g), d);
  }

  // As a complex course of a real base has them: each resource of a son is
  // the father's too, over the weeks the sons hold it, and the father has
  // no other (the course services take a teacher off the father and its
  // sons together; the grid conversion deletes a father holding a resource
  // none of its sons holds).
  void DonnerAuxPeresLesRessourcesDesFils() {
    TXiCours* tc = Base->XiCours();
    TXiRelationCoursRessource* tr = Base->XiRelationCoursRessource();
    for (uint32_t p : Cours) {
      if (tc->Article(p).Parente != TypeParenteCours::CoursPere) continue;
      std::map<std::pair<TypeGenreRessource, uint32_t>, TypeDomaine> LRessources;
      for (uint32_t f : tc->ListerCoursFils(p))
        for (uint32_t r : tr->ListerRelationsDuCours(f)) {
          const TypeRelationCoursRessource& x = tr->Article(r);
          TypeDomaine& d = LRessources[{x.GenreRessource, x.NumeroRessource}];
          d = d + x.DomaineRelation;
        }
      for (const auto& [LRessource, LDomaine] : LRessources)
        RelierSansCondition(p, LRessource.first, LRessource.second, LDomaine);
    }
  }

  void Appartenir(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                  TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Refs.Creer(Base->XiRelationRessourceEleve(), r);
  }

  void CreerEleve(uint32_t AIndice) {
    // The class is drawn first (creating the pupil draws nothing).
    const bool LAvecClasse = !PartiesDeClasse.empty();
    const uint32_t LClasse = LAvecClasse ? Tirer(uint32_t(PartiesDeClasse.size())) : 0;
    TypeEleve r;
    Base->XiEleve()->ValeursParDefaut(r);
    r.Nom = Nom(u"ELEVE", AIndice);
    r.ScolariteActive.NumeroRegimeSortie = RegimeSortie;
    CompleterEleve(AIndice, LClasse, r);
    const uint32_t e = Refs.Creer(Base->XiEleve(), r);
    Eleves.push_back(e);
    CreerBourses(AIndice, e);
    if (!LAvecClasse) return;
    const TDateTime LFin = FPremierJour + double(7 * SemainesTravaillees.DerniereSemaine() - 1);
    Appartenir(TypeGenreRessource::Classe, Ressources[TypeGenreRessource::Classe][LClasse], e,
               FPremierJour, LFin);
    ElevesDeClasse.resize(PartiesDeClasse.size());
    ElevesDeClasse[LClasse].push_back(e);
    if (AIndice % 2 == 1 && !PartiesDeClasse[LClasse].empty())
      Appartenir(TypeGenreRessource::PartieDivision, Une(PartiesDeClasse[LClasse]), e, FPremierJour,
                 FPremierJour + double(7 * PremierSemestre().DerniereSemaine() - 1));
  }

  void CreerCoursHorsNormal(uint32_t AIndice) {
    const std::vector<int32_t> s = SemainesTravaillees.ToDynArray();
    TypeDomaine LSemaine;
    LSemaine.AjouterSemaine(s[Tirer(uint32_t(s.size()))]);
    TypeCours c = Base.CoursValide();
    c.Place = Tirer(40);
    c.Duree = 1 + Tirer(2);
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.NumeroMatiere = Une(Matieres);
    c.DomaineCours = LSemaine;
    c.DomainePotentiel = LSemaine;
    c.StatutCours = AIndice % 2 == 0 ? TypeStatutCours::EnseignementRemplacement
                                     : TypeStatutCours::EnseignementHistorique;
    const uint32_t n = CreerCoursSco(c);
    Relier(n, TypeGenreRessource::Professeur, Une(TypeGenreRessource::Professeur), LSemaine);
    Relier(n, TypeGenreRessource::Classe, Une(TypeGenreRessource::Classe), LSemaine);
    Relier(n, TypeGenreRessource::Salle, Une(TypeGenreRessource::Salle), LSemaine);
    if (c.StatutCours == TypeStatutCours::EnseignementHistorique) {
      CoursHistoriques.push_back(n);
      return;
    }
    uint32_t LNormal = 0;
    for (uint32_t t = 0; t < 1000 && LNormal == 0 && !Cours.empty(); ++t) {
      const uint32_t x = Une(Cours);
      if (Base->XiCours()->Article(x).StatutCours == TypeStatutCours::EnseignementNormal)
        LNormal = x;
    }
    if (LNormal == 0) return;
    TypeRelationCoursSubstitut r;
    Base->XiRelationCoursSubstitut()->ValeursParDefaut(r);
    r.NumeroCoursNormal = LNormal;
    r.NumeroCoursSubstitut = n;
    r.Domaine = LSemaine;
    Refs.Creer(Base->XiRelationCoursSubstitut(), r);
    CoursSubstituts.emplace_back(n, LNormal);
  }

  uint32_t CreerMotif(const char16_t* ALibelle, TypeStatutMotif AStatut) {
    TypeMotifAbsenceRessource m;
    Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    for (int32_t g = 0; g < KNombreGenresRessource; ++g)
      m.StatutMotif[TypeGenreRessource(g)] = AStatut;
    return Refs.Creer(Base->XiMotifAbsenceRessource(), m);
  }

  // Teachers, classes and rooms in turn, in rounds of 200 places.
  void CreerAbsences(uint32_t ANombre) {
    const uint32_t LMotif = CreerMotif(u"Maladie", Administratif);
    for (TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle})
      for (uint32_t n : Ressources[g]) FRessourcesAbsentes.emplace_back(g, n);
    if (FRessourcesAbsentes.empty()) return;
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeAbsenceRessource a;
      Base->XiAbsenceRessource()->ValeursParDefaut(a);
      a.GenreRessource = FRessourcesAbsentes[k % FRessourcesAbsentes.size()].first;
      a.NumeroRessource = FRessourcesAbsentes[k % FRessourcesAbsentes.size()].second;
      a.NumeroMotif = LMotif;
      a.PlaceDebut = uint32_t(k / FRessourcesAbsentes.size()) * 200 + Tirer(100);
      a.PlaceFin = a.PlaceDebut + Tirer(50);
      Absences.push_back(Refs.Creer(Base->XiAbsenceRessource(), a));
    }
  }

  // One or two parts of random classes in each group.
  void ComposerGroupes() {
    if (PartiesDeClasse.empty()) return;
    for (uint32_t g : Ressources[TypeGenreRessource::Groupe]) {
      const uint32_t LNombre = 1 + Tirer(2);
      uint32_t LPrecedente = 0;
      for (uint32_t k = 0; k < LNombre; ++k) {
        const std::vector<uint32_t>& LParties =
            PartiesDeClasse[Tirer(uint32_t(PartiesDeClasse.size()))];
        if (LParties.empty()) continue;
        TypeRelationGroupeComposante r;
        Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
        r.NumeroGroupe = g;
        r.GenreComposante = TypeGenreRessource::PartieDivision;
        r.NumeroComposante = Une(LParties);
        if (r.NumeroComposante == LPrecedente) continue;
        LPrecedente = r.NumeroComposante;
        Refs.Creer(Base->XiRelationGroupeComposante(), r);
      }
    }
  }

  uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                   const TypeDomaine& ASemaines) {
    TypeAnnulationCours a;
    Base->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.NumeroCauseAnnulation = ANumeroCause;
    a.DomaineAnnulation = ASemaines;
    return Refs.Creer(Base->XiAnnulationCours(), a);
  }

  void CreerAnnulations() {
    // A substitute's cancellation has no cause row (only an absence has
    // one): a course stood in for by several substitutes has one
    // cancellation over all their weeks.
    std::map<uint32_t, uint32_t> LParSubstitut;
    for (const auto& [s, n] : CoursSubstituts) {
      const auto [it, LNouvelle] = LParSubstitut.try_emplace(n, 0);
      if (LNouvelle) {
        it->second = Annuler(n, cacSubstitut, 0, DomaineDuCours(s));
        continue;
      }
      TypeAnnulationCours a = Base->XiAnnulationCours()->Article(it->second);
      a.DomaineAnnulation = a.DomaineAnnulation + DomaineDuCours(s);
      Base->XiAnnulationCours()->Modifier(it->second, a);
    }
    const std::vector<int32_t> LSemaines = SemainesTravaillees.ToDynArray();
    for (size_t k = 0; k < Cours.size(); k += 20) {
      const TypeCours& c = Base->XiCours()->Article(Cours[k]);
      if (c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
      TypeDomaine LSemaine;
      LSemaine.AjouterSemaine(LSemaines[Tirer(uint32_t(LSemaines.size()))]);
      Annuler(Cours[k], cacManuelle, 0, LSemaine);
    }
  }

  void Accompagner(uint32_t AAbsence, uint32_t AProfesseur) {
    TypeRelationAbsenceRessourceProf r;
    Base->XiRelationAbsenceRessourceProf()->ValeursParDefaut(r);
    r.NumeroAbsenceRessource = AAbsence;
    r.NumeroProf = AProfesseur;
    Refs.Creer(Base->XiRelationAbsenceRessourceProf(), r);
  }

  void CreerAccompagnements() {
    if (FRessourcesAbsentes.empty() || Ressources[TypeGenreRessource::Professeur].empty()) return;
    MotifAccompagnement = CreerMotif(u"Sortie", Accompagnateur);
    const size_t LParTour = FRessourcesAbsentes.size();
    const size_t LProfesseurs = Ressources[TypeGenreRessource::Professeur].size();
    for (size_t k = 0; k < Absences.size(); ++k) {
      if (FRessourcesAbsentes[k % LParTour].first != TypeGenreRessource::Classe || Tirer(2) != 0)
        continue;
      TypeAbsenceRessource x = Base->XiAbsenceRessource()->Article(Absences[k]);
      x.NumeroMotif = MotifAccompagnement;
      Base->XiAbsenceRessource()->Modifier(Absences[k], x);
      const uint32_t LProf = Tirer(uint32_t(LProfesseurs));
      Accompagner(Absences[k], Ressources[TypeGenreRessource::Professeur][LProf]);
      if (LProfesseurs > 1)
        Accompagner(Absences[k],
                    Ressources[TypeGenreRessource::Professeur]
                              [(LProf + 1 + Tirer(uint32_t(LProfesseurs - 1))) % LProfesseurs]);
      // The teacher's absence of the same round (teachers come first).
      const size_t LTour = k / LParTour;
      const size_t t = LTour * LParTour + LProf;
      if (t >= Absences.size()) continue;
      TypeAbsenceRessource a = Base->XiAbsenceRessource()->Article(Absences[t]);
      a.PlaceDebut = uint32_t(LTour) * 200;
      a.PlaceFin = a.PlaceDebut + 199;
      a.NumeroMotif = MotifAccompagnement;
      Base->XiAbsenceRessource()->Modifier(Absences[t], a);
    }
  }

  void CreerPeriodesNotation() {
    struct TStd {
      TypeOrigineCreationPeriodeNotation Origine;
      const char16_t* Libelle;
      const char16_t* Abreviation;
      TypeGenreNotation Genre;
      uint8_t Rang;
    };
    const TStd LStd[KNombrePeriodesNotationStd] = {
        {OCPN_Pre_Trimestre1, u"Trimestre 1", u"T1", TypeGenreNotation::Trimestrielle, 0},
        {OCPN_Pre_Trimestre2, u"Trimestre 2", u"T2", TypeGenreNotation::Trimestrielle, 1},
        {OCPN_Pre_Trimestre3, u"Trimestre 3", u"T3", TypeGenreNotation::Trimestrielle, 2},
        {OCPN_Pre_Semestre1, u"Semestre 1", u"S1", TypeGenreNotation::Semestrielle, 0},
        {OCPN_Pre_Semestre2, u"Semestre 2", u"S2", TypeGenreNotation::Semestrielle, 1},
        {OCPN_Pre_Annuelle, u"Année continue", u"AC", TypeGenreNotation::Annuelle, 0},
    };
    // The boundaries: T1 and T2 end the day before the next one starts.
    const double LJours = 7.0 * 45;
    const double LBornes[KNombrePeriodesNotationStd] = {LJours / 3, 2 * LJours / 3, LJours - 1,
                                                        LJours / 2, LJours - 1,     LJours - 1};
    TXiPeriodeNotation* t = Base->XiPeriodeNotation();
    for (int32_t k = 0; k < KNombrePeriodesNotationStd; ++k) {
      Base->ParametresAnnee()->SetDateFinPeriodeNotation(k, FPremierJour + std::floor(LBornes[k]));
      uint32_t n = t->ChercherPeriodeParOrigine(LStd[k].Origine);
      if (n == 0) {
        TypePeriodeNotation p;
        t->InitialiserArticle(&p);
        p.OrigineCreation = LStd[k].Origine;
        p.Libelle = LStd[k].Libelle;
        p.Abreviation = LStd[k].Abreviation;
        p.InfosPeriodeNotation.GenreNotation = LStd[k].Genre;
        p.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle(LStd[k].Rang);
        p.InfosPeriodeNotation.NotationSemestrielle = TypeNotationSemestrielle(LStd[k].Rang % 2);
        n = Refs.Creer(t, p);
      }
      t->SetNumeroStd(k, n);
      PeriodesStd[k] = n;
    }
  }

  uint32_t CreerServiceNotation(uint32_t AClasse, uint32_t AMatiere, uint32_t AProfesseur) {
    TXiService* t = Base->XiService();
    TypeService s;
    t->InitialiserArticle(&s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroProfesseur = AProfesseur;
    const uint32_t n = Refs.Creer(t, s);
    t->Lire(n, s);
    s.IdentServicePere = s.Ident;  // a root
    t->Modifier(n, s);
    for (uint32_t p : PeriodesStd) {
      TypeRelationPeriodeNotationService r;
      Base->XiRelationPeriodeNotationService()->InitialiserArticle(&r);
      r.NumeroService = n;
      r.NumeroPeriodeNotation = p;
      Refs.Creer(Base->XiRelationPeriodeNotationService(), r);
    }
    return n;
  }

 public:
  // The assessment of the trimester, in its middle, attached to its
  // trimester and to the semester of that day.
  uint32_t CreerDevoir(uint32_t AService, int32_t ATrimestre) {
    TXiPeriodeNotation* p = Base->XiPeriodeNotation();
    const double LDate =
        std::floor((p->GetDateDebutStd(ATrimestre) + p->GetDateFinStd(ATrimestre)) / 2);
    TypeDevoir d;
    Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = AService;
    d.DateDevoir = LDate;
    d.Coefficient = 0x0100;
    d.Bareme = 0x1400;
    d.DateCreation = LDate + 0.5;
    Base->XiDevoir()->RendreDateCreationUnique(d, 0);
    const uint32_t n = Refs.Creer(Base->XiDevoir(), d);
    TypeRelationDevoirService r;
    Base->XiRelationDevoirService()->InitialiserArticle(&r);
    r.NumeroDevoir = n;
    r.NumeroService = AService;
    r.NumeroPeriodeNotationPrincipale = PeriodesStd[ATrimestre];
    r.NumeroPeriodeNotationSecondaire = PeriodesStd[LDate <= p->GetDateFinStd(3) ? 3 : 4];
    Refs.Creer(Base->XiRelationDevoirService(), r);
    return n;
  }

 private:
  void CreerNotation() {
    const std::vector<uint32_t>& LProfesseurs = Ressources[TypeGenreRessource::Professeur];
    if (Matieres.empty() || LProfesseurs.empty()) return;
    CreerPeriodesNotation();
    ElevesDeClasse.resize(Ressources[TypeGenreRessource::Classe].size());
    uint32_t k = 0;
    for (size_t c = 0; c < Ressources[TypeGenreRessource::Classe].size(); ++c)
      for (uint32_t m = 0; m < KMatieresNotees && m < Matieres.size(); ++m, ++k) {
        const uint32_t LService = CreerServiceNotation(Ressources[TypeGenreRessource::Classe][c],
                                                       Matieres[(c + m) % Matieres.size()],
                                                       LProfesseurs[k % LProfesseurs.size()]);
        ServicesNotation.push_back(LService);
        for (int32_t t = 0; t < 3; ++t) {
          const uint32_t LDevoir = CreerDevoir(LService, t);
          Devoirs.push_back(LDevoir);
          for (uint32_t e : ElevesDeClasse[c]) {
            TypeNoteDEleve x;
            Base->XiNoteDEleve()->InitialiserArticle(&x);
            x.NumeroDevoir = LDevoir;
            x.NumeroEleve = e;
            const uint32_t LCentiemes = (e * 37 + LDevoir * 11) % 2001;
            x.Note = (e + LDevoir) % 11 == 0
                         ? note::KNoteAbsent
                         : note::ComposerNote(LCentiemes / 100, LCentiemes % 100);
            Refs.Creer(Base->XiNoteDEleve(), x);
            ++NombreNotes;
          }
        }
      }
  }

  TDateTime FPremierJour;
  // The lists the pupils take in turn and the towns' postal codes.
  std::vector<uint32_t> FProvenances, FAssurances, FMutuelles, FRaisonsNonCotisation, FExamens;
  std::vector<UString> FCodesPostaux;
  std::mt19937 FAlea;
  uint32_t FPere = 0;
  std::vector<std::pair<TypeGenreRessource, uint32_t>> FRessourcesAbsentes;
};

// The generator now builds each son within its father (its place relative
// to his, over his weeks); a son that does not lie there is set at its
// father's first place, over his weeks. Kept for the passes of callers that
// make sons of their own.
inline void PlacerLesFilsSurLeurPere(TBaseXiSco* ABase) {
  TXiCours* k = ABase->XiCours();
  for (uint32_t n : k->GetNumerosArticles()) {
    TypeCours c = k->Article(n);
    if (c.Parente != TypeParenteCours::CoursFils) continue;
    const TypeCours& LPere = k->Article(c.NumeroCoursPere);
    if (c.Place + c.Duree <= LPere.Duree && c.DomaineCours <= LPere.DomaineCours &&
        c.DomainePotentiel <= LPere.DomainePotentiel)
      continue;
    c.Place = 0;
    c.DomaineCours = LPere.DomaineCours;
    c.DomainePotentiel = LPere.DomainePotentiel;
    k->Modifier(n, c);
  }
}

}  // namespace tessaron::banc
