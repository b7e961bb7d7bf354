// A school base for the tests of week grids, availabilities and constraints
// and of the cousins of resources: the base of linked resources (pupils,
// classes and parts, groups, teachers, rooms and their groups, courses,
// cancellations and substitutions) with the availability and constraint
// tables and the national modalities, the substitutes and modality
// queries and the three grid, availability and constraint queries over
// them. Its fixture makes rows in a line each.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/queries/people/RequetesContraintes.h"
#include "school/queries/timetable/RequetesCalculDisponibilite.h"
#include "school/queries/timetable/RequetesDisponibilite.h"
#include "school/queries/timetable/RequetesPetites.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/tests/BaseRessourcesLieesEssai.h"

namespace tessaron::base_disponibilites_essai {

using base_sco_essai::SemainesEssai;

// Adds its tables, genre declarations and queries to the linked-resources base in three overridden
// steps, each of which runs its parent's step first because the new constructors take pointers the
// parent has filled. The test class further down then creates the predefined rows in its
// constructor and hands some of their numbers to the tables that must know them. Its helpers share
// one pattern: initialise a row, set a few fields, create it and return its number. Those numbers
// chain the helpers together, a class leading to a part or a course to a relation, until Grilles
// computes the week grids from the rows made so far.
class TBaseDisponibilitesEssai : public base_ressources_liees_essai::TBaseRessourcesLieesEssai {
 public:
  TS_CLASSE(TBaseDisponibilitesEssai, base_ressources_liees_essai::TBaseRessourcesLieesEssai)

  void CreerTables() override {
    // The parent's tables must exist first: Classes, Cours, Professeurs and Salles are passed to
    // constructors just below.
    base_ressources_liees_essai::TBaseRessourcesLieesEssai::CreerTables();
    Disponibilites = CreerNonCompte<TXiDisponibilite>(Classes, Cours, Professeurs, Salles);
    ContraintesProfesseur = CreerNonCompte<TXiContraintesProfesseur>(Grille.get());
    ContraintesClasse = CreerNonCompte<TXiContraintesClasse>(Grille.get());
    ModalitesGEP = CreerNonCompte<TXiModaliteGEP>();
    // A table created above but left out of this list would not be registered by this step. The
    // element type is spelled out because the four pointers have different types, from which a
    // plain braced list could not deduce one.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Disponibilites, ContraintesProfesseur, ContraintesClasse, ModalitesGEP})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    base_ressources_liees_essai::TBaseRessourcesLieesEssai::DeclarerGenres();
    // A declaration is keyed by the enum's type information together with the value, so these
    // entries stay apart from those made for other genre enums. They give the pair GenreArticle
    // and NumeroArticle of an availability row its table.
    const TInfoType* g = InfoType<TypeGenreArticleDispo>();
    GenresAssoc()->Declarer(g, int64_t(TypeGenreArticleDispo::GA_Professeur), Professeurs);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreArticleDispo::GA_Classe), Classes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreArticleDispo::GA_Salle), Salles);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreArticleDispo::GA_Cours), Cours);
  }
  void CreerRequetes() override {
    // CoursDeRessource, Ressources and Domaines, used below, come from the parent's step.
    base_ressources_liees_essai::TBaseRessourcesLieesEssai::CreerRequetes();
    RequetesSubstituts = CreerNonCompte<TRequetesSubstituts>(
        Cours, Substituts, RelationsCours, Annulations, nullptr, nullptr, nullptr, nullptr, Places,
        nullptr, nullptr, nullptr);
    // RequetesSubstituts has to be created before this line; its member starts null, and in the
    // opposite order that null would be passed on without any compile error.
    CalculDisponibilite = CreerNonCompte<TRequetesCalculDisponibilite>(
        Disponibilites, Cours, RelationsCours, Salles, RelationsSalles, Parties, Annee.get(),
        Grille.get(), RequetesSubstituts, Ressources, CoursDeRessource);
    Disponibilite = CreerNonCompte<TRequetesDisponibilite>(Professeurs, Classes, Salles, Cours,
                                                           Disponibilites, Parties, RelationsSalles,
                                                           Annee.get(), Domaines, Ressources);
    Contraintes = CreerNonCompte<TRequetesContraintes>(Professeurs, ContraintesProfesseur, Classes,
                                                       ContraintesClasse, Parties, Groupes, Salles);
    RequetesModalite = CreerNonCompte<TRequetesModalite>(Modalites, ModalitesGEP, Cours);
    // CoursDeRessource was built in the parent's step, before RequetesModalite existed, so the
    // link is made by a setter here instead of through its constructor.
    CoursDeRessource->SetRequetesModalite(RequetesModalite);
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{
             RequetesSubstituts, CalculDisponibilite, Disponibilite, Contraintes, RequetesModalite})
      AjouterRequetes(r);
  }

  // Null until CreerTables has run, as the query pointers below are until CreerRequetes has.
  TXiDisponibilite* Disponibilites = nullptr;
  TXiContraintesProfesseur* ContraintesProfesseur = nullptr;
  TXiContraintesClasse* ContraintesClasse = nullptr;
  TXiModaliteGEP* ModalitesGEP = nullptr;
  // Freed with the base.
  TRequetesSubstituts* RequetesSubstituts = nullptr;
  TRequetesCalculDisponibilite* CalculDisponibilite = nullptr;
  TRequetesDisponibilite* Disponibilite = nullptr;
  TRequetesContraintes* Contraintes = nullptr;
  TRequetesModalite* RequetesModalite = nullptr;

 protected:
  // Being protected, it keeps outside code from deleting the base directly or putting it on the
  // stack.
  ~TBaseDisponibilitesEssai() override = default;
};

// A test over that base with its predefined rows (alternations, subjects,
// weighting) and helpers that make resources, courses, availabilities and
// constraint rows in a line each.
class TEssaiDisponibilites : public base_requetes_essai::TEssaiRequetes<TBaseDisponibilitesEssai> {
 protected:
  using G = TypeGenreRessource;

  TEssaiDisponibilites() {
    Initiaux = base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    // The inner call creates the row and returns its number, which the setter records as the empty
    // subject. The weighting and modality calls below nest in the same way.
    Base->Matieres->SetNumeroMatiereVide(
        base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide));
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    // The code is loaded from the resource string instead of being typed here, so the row follows
    // that resource if its text changes.
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    // An ordinary subject, distinct from the empty one; CreerCours gives it to its courses unless
    // the modifier changes it.
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
  }

  TRequetesCalculDisponibilite& Calcul() const { return *Base->CalculDisponibilite; }
  TRequetesCoursDeRessource& Cdr() const { return *Base->CoursDeRessource; }

  // The suffix is two letters, the first turning fastest: n = 0 gives AA, n = 1 gives BA, n = 26
  // gives AB and n = 27 gives BB. One counter serves every prefix, so suffixes start repeating
  // after 676 names (26 x 26).
  std::u16string Nom(std::u16string_view APrefixe) {
    const int32_t n = FNoms++;
    return std::u16string(APrefixe) + char16_t(u'A' + n % 26) + char16_t(u'A' + n / 26 % 26);
  }
  uint32_t Classe(uint32_t AContraintes = 0) {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"C");
    r.NumeroContraintes = AContraintes;
    return Base->Classes->CreerArticle(r);
  }
  // NumeroPartition keeps the value set by InitialiserArticle; PartieDePartition is the helper
  // that fills it in.
  uint32_t Partie(uint32_t AClasse) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.Nom = Nom(u"P");
    return Base->Parties->CreerArticle(r);
  }
  // The group is created before its components because each relation row holds the group's number.
  // An empty list gives a group with no component.
  uint32_t Groupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
    TypeGroupe r;
    Base->Groupes->InitialiserArticle(&r);
    r.NomKIV = Nom(u"G");
    // Copied instead of calling Nom again, so both names are equal and only one suffix is used up.
    r.NomMALVERO = r.NomKIV;
    const uint32_t g = Base->Groupes->CreerArticle(r);
    for (const TypeGenreRessourceEtNumero& c : AComposantes) {
      TypeRelationGroupeComposante k;
      Base->Composantes->InitialiserArticle(&k);
      k.NumeroGroupe = g;
      k.GenreComposante = c.Genre;
      k.NumeroComposante = c.Numero;
      Base->Composantes->CreerArticle(k);
    }
    return g;
  }
  uint32_t Partition(uint32_t AClasse) {
    TypePartition r;
    Base->Partitions->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.Nom = Nom(u"PN");
    return Base->Partitions->CreerArticle(r);
  }
  // The caller passes the class the partition was made for; the two numbers are stored without
  // being compared here.
  uint32_t PartieDePartition(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    r.Nom = Nom(u"P");
    return Base->Parties->CreerArticle(r);
  }
  uint32_t Eleve() {
    base_eleves_essai::TypeEleveEssai r;
    r.Nom = Nom(u"E");
    return Base->Eleves->CreerArticle(r);
  }
  // A membership of the pupil from the Monday of week ADebut to the Friday
  // of week AFin (weeks from 1 September 2025, a Monday).
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve, int32_t ADebut, int32_t AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    // Weeks count from 1, hence the subtraction: ADebut = 1 gives 1 September and ADebut = 2 gives
    // 8 September.
    r.DateDebut = TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ADebut - 1));
    // The added 4 moves from Monday to Friday: AFin = 1 gives 5 September and AFin = 2 gives 12
    // September.
    r.DateFin = TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (AFin - 1) + 4);
    Base->Appartenances->CreerArticle(r);
  }
  // The constraint number comes first, so a teacher with two occurrences and no constraint row is
  // Professeur(0, 2).
  uint32_t Professeur(uint32_t AContraintes = 0, int32_t AOccurences = 1) {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = Nom(u"PROF");
    r.NombreDOccurences = AOccurences;
    r.NumeroContraintes = AContraintes;
    return Base->Professeurs->CreerArticle(r);
  }
  uint32_t Salle(int32_t AOccurences = 1) {
    // The site is created with the first room and shared by the later ones; 0 in FSite means it
    // has not been made yet.
    if (FSite == 0) {
      TypeSite s;
      Base->Sites->InitialiserArticle(&s);
      s.Nom = u"SITE";
      FSite = Base->Sites->CreerArticle(s);
    }
    TypeSalle r;
    Base->Salles->InitialiserArticle(&r);
    r.Nom = Nom(u"S");
    r.NumeroSite = FSite;
    r.NombreDOccurences = AOccurences;
    return Base->Salles->CreerArticle(r);
  }
  // Group first, then room: both are plain numbers, so the compiler does not notice a swap.
  void SalleDansGroupe(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles r;
    Base->RelationsSalles->InitialiserArticle(&r);
    r.NumeroGroupe = AGroupe;
    r.NumeroSalle = ASalle;
    Base->RelationsSalles->CreerArticle(r);
  }

  // A normal simple course of one place at APlace over weeks 1 to 40, of
  // the test subject; AModifier adjusts it before it is created.
  template <class F>
  uint32_t CreerCours(F AModifier) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = Matiere;
    // Both domains start equal. A modifier that narrows DomaineCours alone leaves DomainePotentiel
    // at weeks 1 to 40.
    c.DomaineCours = SemainesEssai(1, 40);
    c.DomainePotentiel = SemainesEssai(1, 40);
    // Runs after the defaults, so it can override any of them, and before creation, so the row is
    // inserted with its final values.
    AModifier(c);
    const uint32_t n = Base->Cours->CreerArticle(c);
    // A course that is not a son is its own father, but its number is known only once it exists.
    // The row is therefore read back, which keeps whatever creation stored, and modified: course 5
    // ends with NumeroCoursPere = 5, replacing any father the modifier had set. A son keeps the
    // father given by its modifier.
    if (c.Parente != TypeParenteCours::CoursFils) {
      c = Base->Cours->Article(n);
      c.NumeroCoursPere = n;
      Base->Cours->Modifier(n, c);
    }
    return n;
  }
  // Place stays as InitialiserArticle leaves it; CoursA is the helper that chooses one.
  uint32_t CreerCours() {
    return CreerCours([](TypeCours&) {});
  }
  uint32_t CoursA(uint32_t APlace, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB,
                  uint32_t ADuree = 1) {
    return CreerCours([&](TypeCours& c) {
      c.Place = APlace;
      c.Periode = APeriode;
      c.Duree = ADuree;
    });
  }
  // APere must already have been created. The son copies nothing from it: place, duration and
  // weeks are the defaults of CreerCours.
  uint32_t CreerFils(uint32_t APere) {
    return CreerCours([&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
    });
  }
  // The default relation covers weeks 1 to 52, wider than the 1 to 40 of a default course, so the
  // resource is attached for the whole course unless the modifier narrows it.
  template <class F>
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource, F AModifier) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = SemainesEssai(1, 52);
    AModifier(r);
    return Base->RelationsCours->CreerArticle(r);
  }
  // A TypeDomaine argument fits the template above equally well, but overload resolution prefers
  // the non-template function, so domains land here and lambdas go to the template.
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = SemainesEssai(1, 52)) {
    return Relier(ACours, AGenre, ARessource,
                  [&](TypeRelationCoursRessource& r) { r.DomaineRelation = ADomaine; });
  }

  // AGenre must be one of the kinds declared in DeclarerGenres (teacher, class, room or course),
  // and AArticle a number in the matching table.
  uint32_t Disponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                         TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                         const TypeDomaine& ADomaine = SemainesEssai(1, 52)) {
    TypeDisponibilite r;
    Base->Disponibilites->InitialiserArticle(&r);
    r.GenreArticle = AGenre;
    r.NumeroArticle = AArticle;
    r.GenreDisponibilite = AGenreDispo;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    r.DomaineDisponibilite = ADomaine;
    return Base->Disponibilites->CreerArticle(r);
  }

  // The grids of the resource over ADomaine.
  TypeGrillesKIVRessource Grilles(G AGenre, uint32_t ANumero,
                                  const TypeDomaine& ADomaine = SemainesEssai(1, 40),
                                  bool AAvecGroupes = false, bool AAvecAnnulations = false) {
    TypeGrillesKIVRessource g;
    // The grids are given their dimensions before the calculation fills them. The result is
    // returned by value, so rows created afterwards do not show in it and a test must call Grilles
    // again to see them.
    Calcul().DimensionnerGrilles(g);
    Calcul().CalculerDisponibilites(TypeDateEffet{}, AGenre, ANumero, AAvecGroupes, ADomaine,
                                    AAvecAnnulations, g);
    return g;
  }

  // Builds the elements of the list taken by Groupe, as in Groupe({R(G::Classe, c)}).
  static TypeGenreRessourceEtNumero R(G AGenre, uint32_t ANumero) {
    return CreerGenreRessourceEtNumero(AGenre, ANumero);
  }

  base_sco_essai::TArticlesInitiauxEssai Initiaux;
  uint32_t Matiere = 0;

 private:
  int32_t FNoms = 0;
  uint32_t FSite = 0;
};

}  // namespace tessaron::base_disponibilites_essai
