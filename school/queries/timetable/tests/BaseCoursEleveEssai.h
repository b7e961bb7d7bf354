// A school base for the tests of a pupil's courses, GAEV courses and
// timetable lessons: the base of linked resources and courses of a resource
// (pupils, memberships, groups, teachers, courses, relations, cancellations
// and substitutions) with the grading services, and the substitutes,
// pupil's courses, GAEV and lesson queries over them. Its fixture makes
// rows in a line each; weeks are those of the year from Monday 1 September
// 2025, with eight one-hour places a day from Monday to Friday.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "school/model/grading/TableSco_Service.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/tests/BaseRessourcesLieesEssai.h"

namespace tessaron::base_cours_eleve_essai {

using base_sco_essai::SemainesEssai;

class TBaseCoursEleveEssai : public base_ressources_liees_essai::TBaseRessourcesLieesEssai {
 public:
  TS_CLASSE(TBaseCoursEleveEssai, base_ressources_liees_essai::TBaseRessourcesLieesEssai)

  void CreerTables() override {
    base_ressources_liees_essai::TBaseRessourcesLieesEssai::CreerTables();
    Services = CreerNonCompte<TXiService>(nullptr, Classes, Groupes, Matieres, Professeurs, nullptr,
                                          nullptr);
    AjouterTable(Services);
  }
  void CreerRequetes() override {
    base_ressources_liees_essai::TBaseRessourcesLieesEssai::CreerRequetes();
    RequetesSubstituts = CreerNonCompte<TRequetesSubstituts>(
        Cours, Substituts, RelationsCours, Annulations, nullptr, nullptr, nullptr, nullptr, Places,
        nullptr, nullptr, nullptr);
    CoursDEleve = CreerNonCompte<TRequetesCoursDEleve>(
        Annee.get(), Grille.get(), Cours, Parties, RelationsCours, Appartenances, Salles,
        RequetesCours, CoursDeRessource, RequetesEleve, Places, RequetesSubstituts);
    GAEV = CreerNonCompte<TRequetesGAEV>(Cours, Parties, RelationsCours, RequetesGroupe);
    EmploiDuTemps = CreerNonCompte<TRequetesEmploiDuTemps>(
        Cours, RelationsCours, Groupes, Parties, Services, Matieres, Composantes, Annee.get(),
        CoursDeRessource, Places, RequetesSubstituts, RequetesCours, CoursDEleve, RequetesEleve,
        GAEV, Grille.get());
    for (TRequetesXi* r :
         std::initializer_list<TRequetesXi*>{RequetesSubstituts, CoursDEleve, GAEV, EmploiDuTemps})
      AjouterRequetes(r);
  }

  TXiService* Services = nullptr;
  // Freed with the base.
  TRequetesSubstituts* RequetesSubstituts = nullptr;
  TRequetesCoursDEleve* CoursDEleve = nullptr;
  TRequetesGAEV* GAEV = nullptr;
  TRequetesEmploiDuTemps* EmploiDuTemps = nullptr;

 protected:
  ~TBaseCoursEleveEssai() override = default;
};

// A test over that base with its predefined rows (alternations, empty
// subject, weighting, modalities, one test subject) and helpers that make
// resources, memberships, courses, cancellations and services.
class TEssaiCoursEleve : public base_requetes_essai::TEssaiRequetes<TBaseCoursEleveEssai> {
 protected:
  using G = TypeGenreRessource;

  TEssaiCoursEleve() {
    Initiaux = base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    Base->Matieres->SetNumeroMatiereVide(
        base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide));
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
  }

  TRequetesCoursDEleve& Cde() const { return *Base->CoursDEleve; }
  TRequetesGAEV& Gaev() const { return *Base->GAEV; }
  TRequetesEmploiDuTemps& Edt() const { return *Base->EmploiDuTemps; }

  std::u16string Nom(std::u16string_view APrefixe) {
    const int32_t n = FNoms++;
    return std::u16string(APrefixe) + char16_t(u'A' + n % 26) + char16_t(u'A' + n / 26 % 26);
  }

  uint32_t AutreMatiere(TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur) {
    const std::u16string n = Nom(u"M");
    return base_matieres_essai::MatiereEssai(Base->Matieres, n, n, AOrigine);
  }
  uint32_t Classe() {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"C");
    return Base->Classes->CreerArticle(r);
  }
  uint32_t Partition(uint32_t AClasse, bool AGaev = false) {
    TypePartition r;
    Base->Partitions->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.Nom = Nom(u"PN");
    r.Gaev = AGaev;
    return Base->Partitions->CreerArticle(r);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    r.Nom = Nom(u"P");
    return Base->Parties->CreerArticle(r);
  }
  uint32_t Groupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
    TypeGroupe r;
    Base->Groupes->InitialiserArticle(&r);
    r.NomKIV = Nom(u"G");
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
  uint32_t Eleve() {
    base_eleves_essai::TypeEleveEssai r;
    r.Nom = Nom(u"E");
    return Base->Eleves->CreerArticle(r);
  }
  // A membership from the Monday of week ADebut to the Sunday of week AFin.
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve, int32_t ADebut = 1,
              int32_t AFin = 40) {
    MembreDates(AGenre, ARessource, AEleve, Lundi(ADebut), TDateTime(Lundi(AFin).Valeur + 6));
  }
  void MembreDates(G AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                   TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Base->Appartenances->CreerArticle(r);
  }
  static TDateTime Lundi(int32_t ASemaine) {
    return TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ASemaine - 1));
  }
  // The date of week place APlace in week ASemaine (eight places a day).
  static TDateTime DateDePlace(int32_t ASemaine, uint32_t APlace) {
    return TDateTime(Lundi(ASemaine).Valeur + APlace / 8);
  }
  // The absolute place of week place APlace in week ASemaine.
  int32_t Absolue(int32_t ASemaine, uint32_t APlace) {
    return Base->Places->PlaceAbsolueDeSemaine(APlace, ASemaine);
  }

  uint32_t Professeur() {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = Nom(u"PROF");
    return Base->Professeurs->CreerArticle(r);
  }

  // A normal course placed at week place APlace, one place long, every week
  // of 1 to 40, of the test subject; AModifier adjusts it before it is
  // created.
  template <class F>
  uint32_t CreerCours(F AModifier) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.Place = 8;
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = SemainesEssai(1, 40);
    c.DomainePotentiel = SemainesEssai(1, 40);
    AModifier(c);
    const uint32_t n = Base->Cours->CreerArticle(c);
    if (c.Parente != TypeParenteCours::CoursFils) {
      c = Base->Cours->Article(n);
      c.NumeroCoursPere = n;
      Base->Cours->Modifier(n, c);
    }
    return n;
  }
  uint32_t CreerCours() {
    return CreerCours([](TypeCours&) {});
  }
  uint32_t CoursA(uint32_t APlace) {
    return CreerCours([&](TypeCours& c) { c.Place = APlace; });
  }
  template <class F>
  void ModifierCours(uint32_t ACours, F AModifier) {
    TypeCours c = Base->Cours->Article(ACours);
    AModifier(c);
    Base->Cours->Modifier(ACours, c);
  }
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = SemainesEssai(1, 52), uint32_t AMatiere = 0) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    if (AMatiere != 0) r.NumeroMatiere = AMatiere;
    return Base->RelationsCours->CreerArticle(r);
  }
  void Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a;
    Base->Annulations->InitialiserArticle(&a);
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.DomaineAnnulation = ADomaine;
    Base->Annulations->CreerArticle(a);
  }

  // A subject service (a sub-service with ASousService, whose father is
  // then APere) of the class or group, by the teacher.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                   bool ACoEnseignement = false, uint32_t AMatiere = 0, bool ASousService = false,
                   uint32_t APere = 0) {
    TypeService r;
    Base->Services->InitialiserArticle(&r);
    r.GenreService = ASousService ? GS_SousMatiere : GS_Matiere;
    r.NumeroMatiere = AMatiere != 0 ? AMatiere : Matiere;
    r.NumeroClasse = AClasse;
    r.NumeroGroupe = AGroupe;
    r.NumeroProfesseur = AProfesseur;
    r.EstEnCoEnseignement = ACoEnseignement;
    const uint32_t n = Base->Services->CreerArticle(r);
    r = Base->Services->Article(n);
    r.IdentServicePere = APere != 0 ? Base->Services->GetIdent(APere) : r.Ident;
    Base->Services->Modifier(n, r);
    return n;
  }

  static TypeDomaine Semaine(int32_t ASemaine) { return SemainesEssai(ASemaine, ASemaine); }

  base_sco_essai::TArticlesInitiauxEssai Initiaux;
  uint32_t Matiere = 0;

 private:
  int32_t FNoms = 0;
};

}  // namespace tessaron::base_cours_eleve_essai
