// A served school base given, at table level, one fault of each family the
// base's verifiers look for, for the whole-system tests of the monitoring
// report: the base the server made at its first start is read, the faults
// are written straight into its tables (the services would refuse them) and
// the base is written back in its place, for the next start to serve.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/EcritureBaseEcole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron::essai {

// The faulty rows, by their article numbers in the base written (the server
// reads them back in the same order) and the Idents the texts name.
struct TFautesBase {
  uint32_t LettreCassee = 0;
  uint32_t CoursSansDuree = 0;
  uint32_t CoursSuperposes[2] = {};
  uint32_t Salle = 0;
  uint32_t Matiere = 0;
  uint32_t Ferie = 0;
  uint32_t Eleve = 0, IdentEleve = 0;
  uint32_t AbsencesEleve[2] = {};
  uint32_t Punition = 0;
  uint32_t Rencontre = 0;
  uint32_t Photo = 0;
};

class TBaseAbimee {
 public:
  // Reads the base file AFichier, breaks its tables and writes it back.
  // Raises std::runtime_error when the file cannot be read or written. The
  // object holds the file (its lock) while it lives: let it go before the
  // server opens the base.
  explicit TBaseAbimee(const std::filesystem::path& AFichier) {
    FEcriture.Lier(&*FBase);
    if (IPtr<IErreur> e = FEcriture.Lire(AFichier.string()))
      throw std::runtime_error("base non lue : " + banc::TexteErreur(e));
    try {
      Abimer();
    } catch (const Exception& e) {
      throw std::runtime_error("base non abîmée (" + FEtape + ") : " + VersUtf8(e.Message()));
    }
    std::filesystem::remove(AFichier);
    if (IPtr<IErreur> e = FEcriture.Creer(AFichier.string()); e && e->EstErreur())
      throw std::runtime_error("base non écrite : " + banc::TexteErreur(e));
  }

  TBaseXiSco* B() const { return &*FBase; }
  TFautesBase Fautes;

 private:
  // The first row of a table, the one a record of the tests refers to.
  template <class T>
  void UtiliserPremier(TXiClientServeur<T>* ATable) {
    if (ATable->NbArticles() > 0) FRefs.Utiliser(ATable, ATable->NumeroDeRang(1));
  }
  // Records the table in FEtape, which a failure names.
  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable, T AEnregistrement) {
    FEtape = VersUtf8(UString(ATable->Classe().Nom));
    return FRefs.Creer(ATable, std::move(AEnregistrement));
  }
  uint32_t Login() {
    TypeAuthentifiant a;
    B()->XiAuthentifiant()->InitialiserArticle(&a);
    return Creer(B()->XiAuthentifiant(), a);
  }
  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur p;
    B()->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = ANom;
    p.Prenom = u"Jean";
    p.NumeroAuthentifiant = Login();
    p.NumeroAuthentifiantENT = Login();
    return Creer(B()->XiProfesseur(), p);
  }
  uint32_t Matiere(const char16_t* ACode, const char16_t* ALibelle) {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return Creer(B()->XiMatiere(), m);
  }
  // A course of the teacher placed at APlace for ADuree over weeks 2 to 5.
  uint32_t Cours(uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree) {
    TypeDomaine LSemaines;
    LSemaines.AjouterIntervalle(2, 5);
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = FMaths;
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = LSemaines;
    c.DomainePotentiel = LSemaines;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
    const uint32_t n = Creer(B()->XiCours(), c);
    TypeRelationCoursRessource x;
    B()->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = n;
    x.GenreRessource = TypeGenreRessource::Professeur;
    x.NumeroRessource = AProfesseur;
    x.NumeroMatiere = FMaths;
    x.NumeroAlternance = B()->XiCours()->Article(n).NumeroAlternance;
    x.DomaineRelation = LSemaines;
    Creer(B()->XiRelationCoursRessource(), x);
    return n;
  }

  void Abimer() {
    UtiliserPremier(B()->XiAlternance());
    const double LPremierJour = std::floor(B()->ParametresAnnee()->GetPremiereDate().Valeur);
    const uint32_t LPremierePlace = uint32_t(B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
        B()->ParametresAnnee()->GetPremiereDate()));

    // References: a letter template whose next template (by Ident) is gone.
    {
      TypeLettreType l;
      B()->XiLettreType()->ValeursParDefaut(l);
      l.Libelle = u"Relance";
      TypeFichierExterne f;
      f.Genre = 2;
      f.CheminRelatif = u"Relance.cou";
      l.NumeroFichierExterne = Creer(B()->XiFichierExterne(), f);
      Fautes.LettreCassee = Creer(B()->XiLettreType(), l);
      l = B()->XiLettreType()->Article(Fautes.LettreCassee);
      l.IdentLettreTypeSuivante = 9999;
      B()->XiLettreType()->DoModifier(Fautes.LettreCassee, &l);
    }

    // Courses: one without duration, two of one teacher at the same place.
    FMaths = Matiere(u"Maths", u"Maths");
    const uint32_t LProfesseur = Professeur(u"DUPONT");
    Fautes.CoursSansDuree = Cours(LProfesseur, 10, 0);
    Fautes.CoursSuperposes[0] = Cours(LProfesseur, 2, 1);
    Fautes.CoursSuperposes[1] = Cours(LProfesseur, 2, 1);

    // The timetable's reference data: two overlapping absences of an
    // untrimmed room, an untrimmed subject whose trimmed name is taken, a
    // holiday a year after the first day.
    {
      TypeSalle s;
      B()->XiSalle()->ValeursParDefaut(s);
      s.Nom = u"B12 ";
      Fautes.Salle = Creer(B()->XiSalle(), s);
      for (const auto& [d, f] : {std::pair{10u, 20u}, std::pair{15u, 25u}}) {
        TypeAbsenceRessource a;
        B()->XiAbsenceRessource()->ValeursParDefaut(a);
        a.GenreRessource = TypeGenreRessource::Salle;
        a.NumeroRessource = Fautes.Salle;
        a.PlaceDebut = LPremierePlace + d;
        a.PlaceFin = LPremierePlace + f;
        Creer(B()->XiAbsenceRessource(), a);
      }
      Fautes.Matiere = Matiere(u"Maths ", u"Maths");
      TypeJourFerie j;
      j.DateDebut = j.DateFin = TDateTime(LPremierJour + 365);
      j.Libelle = u"Férié";
      Fautes.Ferie = Creer(B()->XiJourFerie(), j);
    }

    // School life: a pupil's overlapping absences, a punishment scheduled
    // twice, a meeting crossing an hour, a photo nobody holds whose path
    // names the pupil. (A lost author cannot come in through a base file: its
    // stored form refuses it, as every reference by number.)
    {
      TypeEleve e;
      B()->XiEleve()->InitialiserArticle(&e);
      e.Nom = u"MARTIN";
      e.Prenom = u"Léa";
      e.NumeroAuthentifiant = Login();
      e.NumeroAuthentifiantENT = Login();
      Fautes.Eleve = Creer(B()->XiEleve(), e);
      Fautes.IdentEleve = B()->XiEleve()->GetIdent(Fautes.Eleve);
      int k = 0;
      for (const auto& [d, f] : {std::pair{10u, 20u}, std::pair{15u, 30u}}) {
        TypeAbsenceEleve a;
        B()->XiAbsenceEleve()->InitialiserArticle(&a);
        a.NumeroEleve = Fautes.Eleve;
        FRefs.Completer(B()->XiAbsenceEleve(), &a);
        a.NumeroMotifParent = a.NumeroMotif;
        a.PlaceDebut = LPremierePlace + d;
        a.PlaceFin = LPremierePlace + f;
        Fautes.AbsencesEleve[k++] = Creer(B()->XiAbsenceEleve(), a);
      }
      TypeNaturePunition n;
      B()->XiNaturePunition()->ValeursParDefaut(n);
      n.Libelle = u"Retenue du mercredi";
      n.GenrePunition = GP_Retenues;
      n.Programmable = true;
      TypePunition p;
      B()->XiPunition()->InitialiserArticle(&p);
      p.NumeroEleve = Fautes.Eleve;
      p.NumeroNaturePunition = Creer(B()->XiNaturePunition(), n);
      p.DateDemande = TDateTime(LPremierJour);
      p.PlaceDemandee = 3;
      Fautes.Punition = Creer(B()->XiPunition(), p);
      for (int j = 0; j < 2; ++j) {
        TypeProgrammationPunition s;
        B()->XiProgrammationPunition()->ValeursParDefaut(s);
        s.NumeroPunition = Fautes.Punition;
        s.DateExecution = TDateTime(LPremierJour + j);
        Creer(B()->XiProgrammationPunition(), s);
      }
      TypeSessionRencontre r;
      B()->XiSessionRencontre()->InitialiserArticle(&r);
      r.Libelle = u"Réunion";
      TypeRencontre m;
      B()->XiRencontre()->InitialiserArticle(&m);
      m.NumeroSessionRencontre = Creer(B()->XiSessionRencontre(), r);
      m.NumeroEleve = Fautes.Eleve;
      m.NumeroProfesseur = LProfesseur;
      m.Etat = TypeEtatCours::Pose;
      m.Place = 520;
      m.Duree = 25;
      Fautes.Rencontre = Creer(B()->XiRencontre(), m);
      TypeFichierExterne f;
      f.Genre = 10;
      f.CheminRelatif = u"eleves\\" + DepuisUtf8(std::to_string(Fautes.IdentEleve)) + u".jpg";
      Fautes.Photo = Creer(B()->XiFichierExterne(), f);
    }
  }

  std::string FEtape;
  TBaseScoEssai FBase;
  banc::TEcritureBaseEcole FEcriture;
  TReferencesRequisesEssai FRefs;
  uint32_t FMaths = 0;
};

}  // namespace tessaron::essai
