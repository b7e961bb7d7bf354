// A school base for the tests of the pupil, group and head-count queries:
// the query test base (grid, year of 40 weeks from Monday 1 September 2025)
// with classes, levels, partitions, class parts, groups and their
// components, pupils (with a default establishment), grading periods,
// memberships and course relations, and the three query objects over them.
// Dates are given as (month, day) of the school year: September to
// December 2025, January to August 2026.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/life/RequetesEffectif.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"

namespace tessaron::base_eleves_essai {

using base_requetes_essai::DateEssai;
using base_sco_essai::TXiEssaiSco;

// A pupil and his default establishment.
struct TypeEleveEssai {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroDefautEtablissementBase = 0;
};
// Lists the record's fields by name; the index created below takes its key, Nom, from among them.
TS_DECRIRE_RECORD(TypeEleveEssai, (Ident, Nom, NumeroDefautEtablissementBase))

class TXiEleveEssai : public TXiSco<TypeEleveEssai> {
 public:
  TS_CLASSE(TXiEleveEssai, TXiSco<TypeEleveEssai>)
  TXiEleveEssai() { CreerIndex(false, {u"Nom"}); }

 protected:
  ~TXiEleveEssai() override = default;
};

// A grading period.
struct TypePeriodeNotationEssai {
  uint32_t Ident = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypePeriodeNotationEssai, (Ident, DateDebut, DateFin))

class TXiPeriodeNotationEssai : public TXiSco<TypePeriodeNotationEssai> {
 public:
  TS_CLASSE(TXiPeriodeNotationEssai, TXiSco<TypePeriodeNotationEssai>)
  TXiPeriodeNotationEssai() { CreerIndex(false, {u"DateDebut"}); }

 protected:
  ~TXiPeriodeNotationEssai() override = default;
};

// A day of the school year from its month and day.
inline TDateTime JourEssai(int32_t AMois, int32_t AJour) {
  // Months 9 to 12 fall in 2025 and the lower ones in 2026, so JourEssai(12, 31) and JourEssai(1,
  // 1) are consecutive days. The month and day are passed on unchecked here.
  return DateEssai(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

// Extends the query test base through three overrides. CreerTables has to run before the other
// two, because they read the table pointers it sets, which are null until then.
class TBaseElevesEssai : public base_requetes_essai::TBaseRequetesEssai {
 public:
  TS_CLASSE(TBaseElevesEssai, base_requetes_essai::TBaseRequetesEssai)

  void CreerTables() override {
    base_requetes_essai::TBaseRequetesEssai::CreerTables();
    // The grading settings are made and given their default values first, because the classes and
    // groups tables created below receive a pointer to them.
    Notation = Nouveau<TParametresNotation>(true);
    Notation->InitialiserValeursParDefaut();
    Niveaux = CreerNonCompte<TXiNiveau>();
    EtablissementsBase = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    // Gathers the objects the classes table refers to; a target not set here keeps its default.
    // The structure is moved into the table's constructor, so it must not be read afterwards.
    TCiblesClasse c;
    c.Annee = Annee.get();
    c.Notation = Notation.get();
    c.Niveaux = Niveaux;
    Classes = CreerNonCompte<TXiClasse>(std::move(c));
    // From here the order of creation follows the references: partitions take the classes, parts
    // take the classes and partitions, components take the classes, groups and parts. Moving a
    // line above one it depends on would still compile but would pass a null table.
    Partitions = CreerNonCompte<TXiPartition>(Classes);
    Parties = CreerNonCompte<TXiPartieDeClasse>(Classes, nullptr, nullptr, Partitions);
    Groupes = CreerNonCompte<TXiGroupe>(Notation.get(), nullptr, nullptr, Niveaux);
    Composantes = CreerNonCompte<TXiRelationGroupeComposante>(Classes, Groupes, Parties);
    Eleves = CreerNonCompte<TXiEleveEssai>();
    PeriodesNotation = CreerNonCompte<TXiPeriodeNotationEssai>();
    Appartenances = CreerNonCompte<TXiRelationRessourceEleve>(Classes, Eleves, Groupes, Parties);
    // Only classes, groups and parts are given as targets, the same three kinds that
    // DeclarerGenres declares; the other references are left null.
    RelationsCours = CreerNonCompte<TXiRelationCoursRessource>(
        nullptr, Classes, nullptr, Groupes, nullptr, Parties, nullptr, nullptr, nullptr);
    // Adds the tables with each one after those it refers to. A new table needs a line here as
    // well as its creation above, or the base will not know it.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Niveaux, EtablissementsBase, Classes, Partitions, Parties, Groupes, Composantes,
             Eleves, PeriodesNotation, Appartenances, RelationsCours})
      AjouterTable(t);
  }
  // Ties each kind of resource to its table. Components, memberships and course relations name a
  // resource by kind and number, and the number alone is ambiguous: class 3 and part 3 are
  // different rows.
  void DeclarerGenres() override {
    const TInfoType* g = InfoType<TypeGenreRessource>();
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Groupe), Groupes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Classe), Classes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::PartieDivision), Parties);
  }
  void CreerRequetes() override {
    base_requetes_essai::TBaseRequetesEssai::CreerRequetes();
    // The pupil queries are created first because the group and head-count queries both take them
    // as their last argument.
    RequetesEleve = CreerNonCompte<TRequetesEleve>(Annee.get(), Classes, Eleves, EtablissementsBase,
                                                   Groupes, Parties, PeriodesNotation, Composantes,
                                                   Appartenances, Niveaux);
    RequetesGroupe = CreerNonCompte<TRequetesGroupe>(Classes, Groupes, Niveaux, Parties,
                                                     Composantes, RequetesEleve);
    RequetesEffectif =
        CreerNonCompte<TRequetesEffectif>(Annee.get(), Groupes, Classes, Parties, Composantes,
                                          Appartenances, RelationsCours, RequetesEleve);
    AjouterRequetes(RequetesEleve);
    AjouterRequetes(RequetesGroupe);
    AjouterRequetes(RequetesEffectif);
  }

  // Held by a counted reference, while the tables receive the plain pointer from get().
  IPtr<TParametresNotation> Notation;
  TXiNiveau* Niveaux = nullptr;
  TXiEssaiSco* EtablissementsBase = nullptr;
  TXiClasse* Classes = nullptr;
  TXiPartition* Partitions = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiGroupe* Groupes = nullptr;
  TXiRelationGroupeComposante* Composantes = nullptr;
  TXiEleveEssai* Eleves = nullptr;
  TXiPeriodeNotationEssai* PeriodesNotation = nullptr;
  TXiRelationRessourceEleve* Appartenances = nullptr;
  TXiRelationCoursRessource* RelationsCours = nullptr;
  // Freed with the base.
  TRequetesEleve* RequetesEleve = nullptr;
  TRequetesGroupe* RequetesGroupe = nullptr;
  TRequetesEffectif* RequetesEffectif = nullptr;

 protected:
  ~TBaseElevesEssai() override = default;
};

// A test over that base, with helpers that make its rows.
class TEssaiEleves : public base_requetes_essai::TEssaiRequetes<TBaseElevesEssai> {
 protected:
  // These three accessors dereference pointers set by CreerRequetes, so they can be used only once
  // the base has been built.
  TRequetesEleve& Req() const { return *Base->RequetesEleve; }
  TRequetesGroupe& ReqGroupe() const { return *Base->RequetesGroupe; }
  TRequetesEffectif& ReqEffectif() const { return *Base->RequetesEffectif; }

  uint32_t Classe(UStringView ANom, uint32_t ANiveau = 0, uint32_t AEffectif = 0,
                  TypeGenreNotation ANotation = TypeGenreNotation::Trimestrielle,
                  uint32_t AEtablissement = 0) {
    TypeClasse r;
    // InitialiserArticle comes before the assignments, here and in the helpers below, so that it
    // sets the starting values without overwriting the ones chosen by the test.
    Base->Classes->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    r.NumeroNiveau = ANiveau;
    r.Effectif = AEffectif;
    r.GenreNotation = ANotation;
    r.NumeroEtablissementBase = AEtablissement;
    return Base->Classes->CreerArticle(r);
  }
  uint32_t Partition(uint32_t AClasse, UStringView ANom, bool AGaev = false) {
    TypePartition r;
    Base->Partitions->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.Nom = UString(ANom);
    r.Gaev = AGaev;
    return Base->Partitions->CreerArticle(r);
  }
  // The class and the partition are stored separately and not compared here, so pass the class the
  // partition was made for: Partition(c, u"LV") gives p, then Partie(c, p, u"A").
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, UStringView ANom, uint32_t AEffectif = 0) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    r.Nom = UString(ANom);
    r.Effectif = AEffectif;
    return Base->Parties->CreerArticle(r);
  }
  // A group with its components.
  uint32_t Groupe(UStringView ANom,
                  std::initializer_list<TypeGenreRessourceEtNumero> AComposantes = {},
                  uint32_t AEffectif = 0, bool AMAJAuto = false) {
    TypeGroupe r;
    Base->Groupes->InitialiserArticle(&r);
    // Both name fields get the same text, so a test sees one name whichever field a query reads.
    r.NomKIV = UString(ANom);
    r.NomMALVERO = UString(ANom);
    r.Effectif = AEffectif;
    r.MAJAutoDepuisKIV = AMAJAuto;
    // The group is created before its components because each component row stores its number. For
    // example, Groupe(u"G", {C(c), P(p)}) creates one group, then two component rows.
    const uint32_t g = Base->Groupes->CreerArticle(r);
    for (const TypeGenreRessourceEtNumero& c : AComposantes) Composante(g, c.Genre, c.Numero);
    return g;
  }
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationGroupeComposante r;
    Base->Composantes->InitialiserArticle(&r);
    r.NumeroGroupe = AGroupe;
    r.GenreComposante = AGenre;
    r.NumeroComposante = ANumero;
    Base->Composantes->CreerArticle(r);
  }
  uint32_t Eleve(UStringView ANom, uint32_t AEtablissement = 0) {
    // No InitialiserArticle call here: the record is defined above with its own member
    // initialisers, so its numbers start at 0.
    TypeEleveEssai r;
    r.Nom = UString(ANom);
    r.NumeroDefautEtablissementBase = AEtablissement;
    return Base->Eleves->CreerArticle(r);
  }
  // Without AFin the stay has no end, DateInfinie. The helper does not look for overlapping stays,
  // so a test can put a pupil in two parts at once. The returned number identifies the membership,
  // for instance to delete it later.
  uint32_t Membre(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                  TDateTime AFin = DateInfinie) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Base->Appartenances->CreerArticle(r);
  }
  // The resource comes before the pupil, and both are plain numbers, so swapped arguments would
  // compile unnoticed.
  uint32_t MembreClasse(uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                        TDateTime AFin = DateInfinie) {
    return Membre(TypeGenreRessource::Classe, AClasse, AEleve, ADebut, AFin);
  }
  // Makes a single membership, in the part; a pupil who must also belong to the class needs a call
  // to MembreClasse too.
  uint32_t MembrePartie(uint32_t APartie, uint32_t AEleve, TDateTime ADebut,
                        TDateTime AFin = DateInfinie) {
    return Membre(TypeGenreRessource::PartieDivision, APartie, AEleve, ADebut, AFin);
  }
  uint32_t Niveau(UStringView ALibelle, int32_t ARang = 0, int32_t ADemandesEtape1 = 0) {
    TypeNiveau r;
    Base->Niveaux->InitialiserArticle(&r);
    r.Libelle = UString(ALibelle);
    // Sets the maximum for Etape1 only; the other entries keep what InitialiserArticle gave them.
    r.NombreMaxDemandeFamille[Etape1] = ADemandesEtape1;
    const uint32_t n = Base->Niveaux->CreerArticle(r);
    // The level must exist before it can be designated, since its number is needed. With the
    // default rank 0 it is created without being designated.
    if (ARang > 0) Base->Niveaux->DesignerNiveau(ARang, n);
    return n;
  }
  // A course relation to a resource over weeks 1 to 52.
  void RessourceCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    // A bare number: this class creates no courses table, so the helper needs no course record.
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    // The domain runs past the 40 weeks of the base's year, so the relation covers the whole of
    // it.
    r.DomaineRelation = base_sco_essai::SemainesEssai(1, 52);
    Base->RelationsCours->CreerArticle(r);
  }

  // C, P and G build a kind and number pair for a class, a part or a group, short enough to write
  // in the component list of Groupe. They do not check that the resource exists.
  static TypeGenreRessourceEtNumero C(uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, n);
  }
  static TypeGenreRessourceEtNumero P(uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::PartieDivision, n);
  }
  static TypeGenreRessourceEtNumero G(uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Groupe, n);
  }
};

}  // namespace tessaron::base_eleves_essai
