// A small school for the timetable document for workspaces: two
// establishments, hour labels, an unused subject and room, parts and groups,
// a pupil with responsibles of rank 1 and 2 and one without, and placed,
// unplaced, father, son, council and cancelled courses. Year from Monday 31
// August 2026; the default grid (Monday first, six working days).
#pragma once

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron::ecole_ent_essai {

using GR = TypeGenreRessource;

// Fills a test base with a fixed school that tests can export and compare with known values. The
// constructor of TEcoleENT does the work in order of dependency: year and model course first, then
// establishments, classes, groups, people and finally courses, since each row needs the numbers of
// those it refers to. Small helpers start from default values or from the model course, set a few
// fields and create the row through R. The numbers a test needs stay in public members, while rows
// meant to be left out of the timetable are created without keeping theirs. The partners' keys are
// installed separately, in the key store.
inline TypeDomaine SemainesENT(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// Test keys of the partners in the key store: a 2048-bit modulus (not a real
// key: wrapping only needs its size) and exponent 65537.
inline void InstallerClesEssaiENT(std::initializer_list<TypeSocleEntPartenaire> APartenaires) {
  TValeurRegistre e, m;
  e.Chaine = u"10001";
  // One C, 510 fives and a 7 make 512 hexadecimal digits. The leading C sets the top bit, so the
  // modulus has exactly 2048 bits.
  m.Chaine = u"C" + UString(510, u'5') + u"7";
  for (TypeSocleEntPartenaire p : APartenaires) {
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, TCleCryptageExport::CleReglagesPartenaire(p),
                               u"Exposant", e);
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, TCleCryptageExport::CleReglagesPartenaire(p),
                               u"Modulo", m);
  }
}

// The school is complete once the constructor returns. A test may then add rows with the same
// helpers, which give back the new number where later rows can refer to it.
class TEcoleENT {
 public:
  TEcoleENT() {
    TBaseXiSco& b = *B;
    b.ParametresAnnee()->SetPremiereDate(EncoderDate(2026, 8, 31));
    // A Sunday: the year covers exactly 44 weeks, so weeks 1 to 36 used by the courses lie inside
    // it, while the default of 1 to 52 in Relier goes past its end.
    b.ParametresAnnee()->SetDerniereDate(EncoderDate(2027, 7, 4));
    // A valid course whose references are reused by the courses below. The Utiliser calls offer
    // its existing rows to R for the references of later rows.
    Modele = B.CoursValide();
    R.Utiliser(b.XiMatiere(), Modele.NumeroMatiere);
    R.Utiliser(b.XiAlternance(), Modele.NumeroAlternance);
    R.Utiliser(b.XiModalite(), Modele.NumeroModalite);
    R.Utiliser(b.XiPonderation(), Modele.NumeroPonderation);
    // Renames the model's own subject. A course that keeps the model's subject, such as the
    // council course below, is therefore "Vie de classe".
    TypeMatiere LVieDeClasse = b.XiMatiere()->Article(Modele.NumeroMatiere);
    LVieDeClasse.Code = u"VC";
    LVieDeClasse.Libelle = u"Vie de classe";
    b.XiMatiere()->Modifier(Modele.NumeroMatiere, LVieDeClasse);
    // Two establishments, the second known to the national base by its own number.
    auto co = Defaut(b.XiCoordonnees());
    co.CodePostal = u"75011";
    auto e = Defaut(b.XiEtablissement());
    e.Nom = u"Collège du Parc";
    e.NumeroRNE = u"0750001A";
    e.NumeroCoordonnees = R.Creer(b.XiCoordonnees(), co);
    const uint32_t LEtab = R.Creer(b.XiEtablissement(), e);
    e.Nom = u"Lycée des Tilleuls";
    e.NumeroRNE = u"0930002B";
    // e still holds the first establishment's values, so the address must be cleared for the
    // second to have none.
    e.NumeroCoordonnees = 0;
    const uint32_t LEtab2 = R.Creer(b.XiEtablissement(), e);
    auto eb = Defaut(b.XiEtablissementBase());
    eb.NumeroEtablissement = LEtab;
    Etab1 = R.Creer(b.XiEtablissementBase(), eb);
    eb.Rang = Et_Secondaire;
    eb.NumeroEtablissement = LEtab2;
    // Differs from the 0930002B of the establishment itself, so an export shows which of the two
    // numbers it took.
    eb.NumeroRNESconet = u"0770002B";
    Etab2 = R.Creer(b.XiEtablissementBase(), eb);
    // Hour labels of places 0 and 1; the others have none.
    for (auto [p, x, h] : {std::tuple{0u, H_Debut, 8.0 / 24},
                           {0u, H_Fin, 9.0 / 24},
                           {1u, H_Debut, 9.0 / 24},
                           {1u, H_Fin, (10.0 + 1.0 / 6) / 24}}) {
      auto lh = Defaut(b.XiLibelleHoraire());
      lh.PlaceDansJour = p;
      lh.PositionPlage = x;
      // Times are fractions of a day: 8.0 / 24 is 8:00, and (10 + 1/6) / 24 is 10:10.
      lh.Horaire = h;
      TXiLibelleHoraire::TexteDeHoraire(h, lh.StrHoraire);
      // The base may already have a label for this place and position. It is then changed in place
      // and keeps its Ident, so there is no second label for the same slot.
      if (const uint32_t n = b.XiLibelleHoraire()->ChercherLibelleHoraire(p, x)) {
        lh.Ident = b.XiLibelleHoraire()->Article(n).Ident;
        b.XiLibelleHoraire()->Modifier(n, lh);
      } else
        R.Creer(b.XiLibelleHoraire(), lh);
    }
    Maths = Matiere(u"MATHS", u"Mathématiques");
    Francais = Matiere(u"FRA", u"Français");
    Matiere(u"MUS", u"Musique");  // unused
    // Classes, a partition of 6A with two parts, two groups.
    Classe1 = Classe(u"6A", Etab1);
    Classe2 = Classe(u"2nde B", Etab2);
    auto pt = Defaut(b.XiPartition());
    pt.Nom = u"Langues";
    pt.NumeroClasse = Classe1;
    const uint32_t LPartition = R.Creer(b.XiPartition(), pt);
    auto pa = Defaut(b.XiPartieDeClasse());
    pa.NumeroClasse = Classe1;
    pa.NumeroPartition = LPartition;
    pa.Nom = u"Allemand";
    Partie1 = R.Creer(b.XiPartieDeClasse(), pa);
    // pa keeps the class and partition of the first part, so both parts divide 6A in the same way.
    pa.Nom = u"Espagnol";
    Partie2 = R.Creer(b.XiPartieDeClasse(), pa);  // unused
    // This group is made of a part of a class and the next one of a whole class, so both kinds of
    // component occur.
    Groupe1 = Groupe(u"6A Allemand", {{GR::PartieDivision, Partie1}});
    Groupe2 = Groupe(u"Option 2nde", {{GR::Classe, Classe2}});
    // It has a component but is linked to no course.
    Groupe(u"Sans cours", {{GR::Classe, Classe1}});
    Salle1 = Salle(u"A101");
    Salle(u"B202");  // unused
    // Teachers: one with every optional field, one with none, one unused.
    auto pr = Defaut(b.XiProfesseur());
    pr.Nom = u"Dupont";
    pr.Prenom = u"Jeanne";
    pr.DateNaissance = EncoderDate(1980, 5, 17);
    pr.NumeroIndividu = u"STS42";
    pr.NUMEN = u"12E3456789ABC";
    // Starts again from defaults, so nothing of the first establishment's address is carried over.
    co = Defaut(b.XiCoordonnees());
    co.CodePostal = u"75012";
    pr.NumeroCoordonnees = R.Creer(b.XiCoordonnees(), co);
    pr.NumeroAuthentifiantENT = Login(u"jeanne.dupont", GAut_ENT);
    // A second login of another kind, with a different text, so the two cannot be confused.
    pr.NumeroAuthentifiantCAS = Login(u"jdupont", GAut_CAS);
    Prof1 = R.Creer(b.XiProfesseur(), pr);
    // Without this reset the second teacher would inherit the birth date, numbers, address and
    // logins of the first.
    pr = Defaut(b.XiProfesseur());
    pr.Nom = u"Martin";
    pr.Prenom = u"Luc";
    Prof2 = R.Creer(b.XiProfesseur(), pr);
    // pr is not reset here: it carries just the names of the previous teacher, and both are
    // replaced.
    pr.Nom = u"Sans";
    pr.Prenom = u"Cours";
    R.Creer(b.XiProfesseur(), pr);
    // A pupil with two responsibles, one with nothing optional.
    auto el = Defaut(b.XiEleve());
    el.Nom = u"Martin";
    el.Prenom = u"Zoé";
    el.InfoNaissance.Date = EncoderDate(2015, 3, 14);
    el.InfoNaissance.Sexe = true;
    el.NumeroNational = u"123456789AB";
    el.IdentSconet = 4711;
    el.NumeroDansEtablissement = u"E42";
    el.NumeroAuthentifiantENT = Login(u"zoe.martin", GAut_ENT);
    Eleve1 = R.Creer(b.XiEleve(), el);
    // Clears the first pupil's optional fields; Hugo has a name and a class but no responsible.
    el = Defaut(b.XiEleve());
    el.Nom = u"Durand";
    el.Prenom = u"Hugo";
    Eleve2 = R.Creer(b.XiEleve(), el);
    Membre(Eleve1, GR::Classe, Classe1, EncoderDate(2026, 8, 31), EncoderDate(2027, 7, 4));
    // Ends on Sunday 1 November, the last day of week 9, while the class membership lasts all
    // year: the pupil leaves the part during the year.
    Membre(Eleve1, GR::PartieDivision, Partie1, EncoderDate(2026, 8, 31), EncoderDate(2026, 11, 1));
    Membre(Eleve2, GR::Classe, Classe2, EncoderDate(2026, 8, 31), EncoderDate(2027, 7, 4));
    TypeCivilite ci;
    ci.Nom = u"Docteur";
    const uint32_t LCivilite = R.Creer(b.XiCivilite(), ci);
    auto vi = Defaut(b.XiVille());
    vi.Libelle = u"Paris";
    co = Defaut(b.XiCoordonnees());
    co.Adresse1 = u"3 rue des Lilas";
    co.Adresse2 = u"Bâtiment C";
    co.CodePostal = u"75020";
    co.NumeroVille = R.Creer(b.XiVille(), vi);
    auto re = Defaut(b.XiResponsable());
    re.Nom = u"Martin";
    re.Prenoms = u"Paul Henri";
    re.NumeroCivilite = LCivilite;
    re.NumeroCoordonnees = R.Creer(b.XiCoordonnees(), co);
    re.NumeroAuthentifiantENT = Login(u"paul.martin", GAut_ENT);
    // The responsible of rank 2 is created before the one of rank 1, so creation order and rank
    // disagree.
    Responsable(Eleve1, R.Creer(b.XiResponsable(), re), 2);
    re = Defaut(b.XiResponsable());
    re.Nom = u"Martin";
    re.Prenoms = u"Claire";
    Responsable(Eleve1, R.Creer(b.XiResponsable(), re), 1);

    // Courses. Maths of 6A on weeks 1 to 36, Monday place 1, week 3 cancelled.
    Simple = Cours(Maths, 1, 2, TypeEtatCours::Pose, SemainesENT(1, 36));
    // The links use the default weeks 1 to 52, wider than the course's own 1 to 36.
    Relier(Simple, GR::Professeur, Prof1);
    Relier(Simple, GR::Classe, Classe1);
    Relier(Simple, GR::Salle, Salle1);
    Annuler(Simple, 3, 3);
    // Not placed.
    const uint32_t LNonPlace = Cours(Francais, 0, 1, TypeEtatCours::APoser, SemainesENT(1, 36));
    Relier(LNonPlace, GR::Classe, Classe1);
    // A father on Tuesday place 0 and its son, through the group.
    const uint32_t LParJour = b.ParametresGrille()->GetPlacesParJour();
    // Built by hand from the model because the helper Cours does not set the parentage.
    TypeCours c = Modele;
    c.NumeroMatiere = Francais;
    c.Parente = TypeParenteCours::CoursPere;
    c.ModeRepartition = TypeModeRepartition::Simple;
    // Places are counted through the week: the first place of the second day is the number of
    // places per day.
    c.Place = LParJour;
    c.Duree = 1;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = SemainesENT(1, 36);
    Pere = R.Creer(b.XiCours(), c);
    Relier(Pere, GR::Groupe, Groupe1);
    // c still holds the father's values, so the son has the same subject, length, state and weeks.
    // The father must already be stored, as its number goes into the son.
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = Pere;
    c.Place = 3;  // the son takes its father's place
    Fils = R.Creer(b.XiCours(), c);
    Relier(Fils, GR::Groupe, Groupe1);
    // The teacher is linked to the son alone, the group to both father and son.
    Relier(Fils, GR::Professeur, Prof1);
    // A council course.
    c = Modele;
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.Etat = TypeEtatCours::Pose;
    // Monday, place 2: the day's places start at 0.
    c.Place = 2;
    c.Duree = 1;
    const uint32_t LConseil = R.Creer(b.XiCours(), c);
    Relier(LConseil, GR::Classe, Classe1);
    // A course of the second establishment, all of whose weeks are cancelled
    // for the room.
    Lycee = Cours(Francais, 2 * LParJour + 1, 1, TypeEtatCours::Impose, SemainesENT(1, 4));
    // The course is on Wednesday at place 1 (2 * LParJour + 1) and runs on weeks 1 to 4.
    Relier(Lycee, GR::Professeur, Prof2);
    Relier(Lycee, GR::Groupe, Groupe2);
    // Classe2 is reached twice, directly here and as the component of Groupe2.
    Relier(Lycee, GR::Classe, Classe2, SemainesENT(1, 4));
    // The room's weeks 5 to 8 share none with the course's 1 to 4, so there is no week on which
    // the course has its room.
    Relier(Lycee, GR::Salle, Salle1, SemainesENT(5, 8));
  }

  // The record type follows from the table passed in, so callers need not name it.
  template <class T>
  T Defaut(TXiClientServeur<T>* AXi) {
    T r;
    AXi->ValeursParDefaut(r);
    return r;
  }
  uint32_t Matiere(const UString& ACode, const UString& ALibelle) {
    auto m = Defaut(B->XiMatiere());
    m.Code = ACode;
    m.Libelle = ALibelle;
    return R.Creer(B->XiMatiere(), m);
  }
  uint32_t Classe(const UString& ANom, uint32_t AEtablissement) {
    auto k = Defaut(B->XiClasse());
    k.Nom = ANom;
    k.NumeroEtablissementBase = AEtablissement;
    return R.Creer(B->XiClasse(), k);
  }
  // Creates the group first, then one relation per component, since each relation carries the
  // group's number. An empty list gives a group without components.
  uint32_t Groupe(const UString& ANom,
                  std::initializer_list<std::pair<GR, uint32_t>> AComposantes) {
    auto g = Defaut(B->XiGroupe());
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t n = R.Creer(B->XiGroupe(), g);
    for (auto [genre, c] : AComposantes) {
      TypeRelationGroupeComposante r;
      r.NumeroGroupe = n;
      r.NumeroComposante = c;
      r.GenreComposante = genre;
      R.Creer(B->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  uint32_t Salle(const UString& ANom) {
    auto s = Defaut(B->XiSalle());
    s.Nom = ANom;
    return R.Creer(B->XiSalle(), s);
  }
  // Stores the login from its clear text and returns the number to put in the person's record.
  uint32_t Login(const UString& AClair, TypeGenreAuthentifiant AGenre) {
    auto a = Defaut(B->XiAuthentifiant());
    a.GenreAuthentifiant = AGenre;
    a.Login.SetEnClair(AClair);
    return R.Creer(B->XiAuthentifiant(), a);
  }
  void Membre(uint32_t AEleve, GR AGenre, uint32_t ARessource, double ADebut, double AFin) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    R.Creer(B->XiRelationRessourceEleve(), r);
  }
  // The rank goes into ResponsableLegal.
  void Responsable(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable r;
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    R.Creer(B->XiRelationEleveResponsable(), r);
  }
  // Starts from the model so that the references not given here stay valid; the course has no
  // resource until Relier is called.
  uint32_t Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat,
                 const TypeDomaine& ADomaine) {
    TypeCours c = Modele;
    c.NumeroMatiere = AMatiere;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.DomaineCours = ADomaine;
    // Both week sets are the same, so the course has no potential week beyond those it occupies.
    c.DomainePotentiel = ADomaine;
    return R.Creer(B->XiCours(), c);
  }
  void Relier(uint32_t ACours, GR AGenre, uint32_t ARessource,
              TypeDomaine ADomaine = SemainesENT(1, 52)) {
    auto r = Defaut(B->XiRelationCoursRessource());
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    // Taken from the model, so a relation has the same alternation as the courses made from it.
    r.NumeroAlternance = Modele.NumeroAlternance;
    R.Creer(B->XiRelationCoursRessource(), r);
  }
  // One cancellation per course and cause.
  void Annuler(uint32_t ACours, int32_t APremiere, int32_t ADerniere,
               TypeCauseAnnulationCours ACause = cacManuelle) {
    // The cause defaults to a manual cancellation; the weeks include both ends, so 3 and 3 cancel
    // week 3 alone.
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.DomaineAnnulation = SemainesENT(APremiere, ADerniere);
    R.Creer(B->XiAnnulationCours(), a);
  }

  // Declared before R, so the base is built first and destroyed last.
  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  TypeCours Modele;
  // Numbers of the rows, 0 until the constructor has created them.
  uint32_t Etab1 = 0, Etab2 = 0, Maths = 0, Francais = 0, Classe1 = 0, Classe2 = 0, Partie1 = 0,
           Partie2 = 0, Groupe1 = 0, Groupe2 = 0, Salle1 = 0, Prof1 = 0, Prof2 = 0, Eleve1 = 0,
           Eleve2 = 0;
  uint32_t Simple = 0, Pere = 0, Fils = 0, Lycee = 0;
};

}  // namespace tessaron::ecole_ent_essai
