// The school base: one object per open school base, owning its 27 parameter
// sets, its 373 tables (TablesBaseSco.h gives their order and constructor
// arguments) and its 179 query objects (RequetesBaseSco.h, likewise). The
// references below do not own: TBaseXi's lists do, and free them in its
// destroy order.
//
// Emptying the base (TBaseXi::Reinitialiser) gives every parameter set the
// defaults of a new base; the end of a reading (RecalculerDonneesDerivees)
// sets the derived flags of the courses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/BaseXi.h"
#include "school/base/RequetesBaseSco.h"
#include "school/base/TablesBaseSco.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/Type_RessourceEx.h"

// The parameter sets of the school base in their order: X(Nom, argument)
// names TParametres<Nom>, built with the set named by its argument (created
// before it) or with nothing.
#define TS_PARAMETRES_BASE_SCO(X) \
  X(AbsenceEleve)                 \
  X(Archivage)                    \
  X(ArchivageMonoposte)           \
  X(Brevet)                       \
  X(Contact)                      \
  X(DEP)                          \
  X(ExportNotanet)                \
  X(GEP)                          \
  X(Grille)                       \
  X(Annee, Grille)                \
  X(Calculateur, Grille)          \
  X(Configuration, Annee)         \
  X(Identite)                     \
  X(Impression)                   \
  X(Libelle)                      \
  X(Monoposte)                    \
  X(Notation)                     \
  X(Previsionnel)                 \
  X(Tulvanex)                     \
  X(Propriete)                    \
  X(Rencontres)                   \
  X(Ressources)                   \
  X(Sauvegarde)                   \
  X(SauvegardeMonoposte)          \
  X(Site)                         \
  X(Statistiques)                 \
  X(TachesAuto)

namespace tessaron {

#define TS_DECLARER_TABLE_SCO(Nom, ...) class TXi##Nom;
TS_TABLES_BASE_SCO(TS_DECLARER_TABLE_SCO)
#undef TS_DECLARER_TABLE_SCO
#define TS_DECLARER_PARAMETRES_SCO(Nom, ...) class TParametres##Nom;
TS_PARAMETRES_BASE_SCO(TS_DECLARER_PARAMETRES_SCO)
#undef TS_DECLARER_PARAMETRES_SCO

#define TS_DECLARER_REQUETES_SCO(Nom, ...) class TRequetes##Nom;
TS_TOUTES_REQUETES_BASE_SCO(TS_DECLARER_REQUETES_SCO)
#undef TS_DECLARER_REQUETES_SCO
class TAssocParGenreValeurEtTable;
template <class T>
struct TFabriqueRequetesSco;

// The two objects of the base that a query may receive besides its tables,
// parameter sets and queries (the arguments GenresAssoc and TablesBase).
using TGenresAssoc = TAssocParGenreValeurEtTable;
using TTablesBase = const std::vector<TXiClientServeur_*>;

class TSourcesOccupationRessource;
class TCompteursVerrouillagesNebrix;
class TTachesAutoNebrix;
struct TypeParametresGrilleNouvelleBase;
enum TypeGenreFamille : uint8_t;
enum TypeParticipantConseil : uint8_t;
enum TypeGenreConvocationConseil : uint8_t;
enum TypeGenreRencontre : uint8_t;

class TBaseXiSco : public TBaseXi {
 public:
  TS_CLASSE(TBaseXiSco, TBaseXi)
  explicit TBaseXiSco(int32_t AGenreBase = 0);

  void CreerParametres() override;
  void CreerTables() override;
  void DeclarerGenres() override;
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  // TXiCoordonnees, TXiAuthentifiant, TXiContraintesProfesseur,
  // TXiContraintesClasse, TXiContenuDeCours, TXiTravailAFaire.
  std::vector<const TClasse*> TablesAPurger() override;
  // The purge of TBaseXi, then every medical file no pupil refers to, with
  // its medical-information links.
  void PurgerArticlesNonReferences() override;
  void Reinitialiser() override { InitialiserBaseVide(); }
  void RecalculerDonneesDerivees() override { TerminerLecture(); }
  // The three rollback informations of the lock counters, when registered.
  TypeInfosNiveauTransaction CreerInfosNiveauTransaction() override;

  // Every parameter set to the defaults of a new base on the default grid.
  void InitialiserBaseVide();
  // Every parameter set to its defaults, the grid from AGrille first.
  void InitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille);
  // Sets AlternanceAutomatique and DansDomaine of every course from its
  // status and alternation; writes back only the courses that change.
  void TerminerLecture();

  // The table of a kind of record (genre map); none for a kind without one.
  TXiClientServeur_* GetTableDeGenreRessource(TypeGenreRessource AGenre) const;
  TXiClientServeur_* GetTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const;
  TXiClientServeur_* GetTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const;
  TXiClientServeur_* GetTableDeGenreFamille(TypeGenreFamille AGenre) const;
  TXiClientServeur_* GetTableDeParticipantConseil(TypeParticipantConseil AGenre) const;
  TXiClientServeur_* GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const;
  TXiClientServeur_* GetTableDeGenreRencontre(TypeGenreRencontre AGenre) const;

  // The objects registered under their class; none when absent.
  TCompteursVerrouillagesNebrix* GetCompteursVerrouillages() const;
  TTachesAutoNebrix* GetTachesAuto() const;

  // The base's typed references: ParametresNom(), XiNom().
#define TS_ACCES_PARAMETRES_SCO(Nom, ...)     \
  TParametres##Nom* Parametres##Nom() const { \
    return FParametres##Nom;                  \
  }
  TS_PARAMETRES_BASE_SCO(TS_ACCES_PARAMETRES_SCO)
#undef TS_ACCES_PARAMETRES_SCO
#define TS_ACCES_TABLE_SCO(Nom, ...) \
  TXi##Nom* Xi##Nom() const {        \
    return FXi##Nom;                 \
  }
  TS_TABLES_BASE_SCO(TS_ACCES_TABLE_SCO)
#undef TS_ACCES_TABLE_SCO

  // The query objects: RequetesNom().
#define TS_ACCES_REQUETES_SCO(Nom, ...)   \
  TRequetes##Nom* Requetes##Nom() const { \
    return FRequetes##Nom;                \
  }
  TS_TOUTES_REQUETES_BASE_SCO(TS_ACCES_REQUETES_SCO)
#undef TS_ACCES_REQUETES_SCO

  // The parameter set or table of class T, created before (none: not yet).
  template <class T>
  T* Lien() const;

 protected:
  ~TBaseXiSco() override;

 private:
  void CreerTables1();
  void CreerTables2();
  void CreerTables3();
  void CreerTables4();
  void CreerRequetes1();
  void CreerRequetes2();
  template <class T>
  friend struct TFabriqueRequetesSco;

#define TS_CHAMP_PARAMETRES_SCO(Nom, ...) TParametres##Nom* FParametres##Nom = nullptr;
  TS_PARAMETRES_BASE_SCO(TS_CHAMP_PARAMETRES_SCO)
#undef TS_CHAMP_PARAMETRES_SCO
#define TS_CHAMP_TABLE_SCO(Nom, ...) TXi##Nom* FXi##Nom = nullptr;
  TS_TABLES_BASE_SCO(TS_CHAMP_TABLE_SCO)
#undef TS_CHAMP_TABLE_SCO

#define TS_CHAMP_REQUETES_SCO(Nom, ...) TRequetes##Nom* FRequetes##Nom = nullptr;
  TS_TOUTES_REQUETES_BASE_SCO(TS_CHAMP_REQUETES_SCO)
#undef TS_CHAMP_REQUETES_SCO
  // What the queries receive besides tables, sets and queries.
  TGenresAssoc* FGenresAssoc = nullptr;
  TTablesBase* FTablesBase = nullptr;
  // The occupation cache's sources over the queries above.
  std::unique_ptr<TSourcesOccupationRessource> FSourcesOccupation;
};

// Adjusts a date of effect to whole weeks of the base's year (weeks of 7 days
// from DateDebutPremiereSemaine): a start inside a week (or after midnight on
// its first day) moves to the next week's first day; an end moves back so
// that the day before it is the first day of a week. Days and remainders are
// truncated toward zero. AResultat starts as a copy of ASource, flags
// included.
void AjusterDateEffetAuxSemaines(const TBaseXiSco& ABase, const TypeDateEffet& ASource,
                                 TypeDateEffet& AResultat);

}  // namespace tessaron
