// The data servers of an installation and their secondary servers (HTTP
// publication, web services, relays), as tables of the users base, with the
// single-server mode of the data-server table and the two view-query objects
// of the users base. The data-server table serves the publication settings
// of its articles (IParametresPublicationServeurs).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "database/SynchronisationUTI.h"
#include "database/Types_BaseUtilisateurs.h"

namespace tessaron {

struct TypeServeurDonnees {
  uint32_t Ident = 0;
  UString GUID;        // unique
  UString NomSysteme;  // unique
  UString NomPublie;   // unique among the non-empty ones
  UString FichierBase;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  bool Synchronise = true;
};
TS_DECRIRE_RECORD(TypeServeurDonnees, (Ident, GUID, NomSysteme, NomPublie, FichierBase,
                                       ParametresPublication, Etat, Synchronise))

struct TypeServeurSecondaire {
  uint32_t Ident = 0;
  UString GUID;  // unique
  UString NomPublie;
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  uint32_t NumeroServeurDonnees = 0;  // never 0
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  bool Synchronise = true;
};
TS_DECRIRE_RECORD(TypeServeurSecondaire, (Ident, GUID, NomPublie, Genre, NumeroServeurDonnees,
                                          ParametresPublication, Etat, Synchronise))

// The name of the data server of single-server mode.
inline constexpr char16_t CNomSystemeMonoServeur[] = u"MonoServeur";

class TXiServeurDonnees : public TXiSynchroniseUTI<TypeServeurDonnees>,
                          public virtual IParametresPublicationServeurs {
 public:
  TS_CLASSE(TXiServeurDonnees, TXiSynchroniseUTI<TypeServeurDonnees>)
  TS_INTERFACES(IParametresPublicationServeurs)
  TXiServeurDonnees();

  // Filter of the NomPublie index: unique when not empty, else not indexed.
  virtual TypeModeIndexation FiltreIndexNomPublie(const TypeServeurDonnees& AEnregistrement) const;

  // --- Single-server mode.
  bool ModeMonoServeur() const { return FModeMonoServeur; }
  void SetModeMonoServeur(bool AValeur) { FModeMonoServeur = AValeur; }
  // The single server's article, or 0.
  uint32_t GetServeurDonneesUnique() const { return FServeurUnique; }
  void SetServeurDonneesUnique(uint32_t ANumero) { FServeurUnique = ANumero; }
  // The single server was created because the table lacked it (a new base,
  // or a file that named none); taking the mark clears it.
  bool PrendreServeurUniqueCree() { return std::exchange(FServeurUniqueCree, false); }
  // The mark, left in place.
  bool ServeurUniqueCree() const { return FServeurUniqueCree; }
  void MarquerServeurUniqueCree() { FServeurUniqueCree = true; }
  // The server of that system name, or 0.
  uint32_t GetServeurParNomSysteme(UStringView ANomSysteme);

  bool PeutSupprimer(uint32_t ANumero) override;
  void Vider() override;

  bool LireParametresPublication(uint32_t AArticle,
                                 TypeParametresPublication& AParametres) override;
  bool EcrireParametresPublication(uint32_t AArticle,
                                   const TypeParametresPublication& AParametres) override;

  TIndexComparaison_* IndexGUID() const { return FIndexGUID; }
  TIndexComparaison_* IndexNomSysteme() const { return FIndexNomSysteme; }
  TIndexComparaison_* IndexNomPublie() const { return FIndexNomPublie; }

 protected:
  ~TXiServeurDonnees() override = default;

 private:
  TIndexComparaison_* FIndexGUID;
  TIndexComparaison_* FIndexNomSysteme;
  TIndexComparaison_* FIndexNomPublie;
  bool FModeMonoServeur = false;
  uint32_t FServeurUnique = 0;
  bool FServeurUniqueCree = false;
};

class TXiServeurSecondaire : public TXiSynchroniseUTI<TypeServeurSecondaire> {
 public:
  TS_CLASSE(TXiServeurSecondaire, TXiSynchroniseUTI<TypeServeurSecondaire>)
  explicit TXiServeurSecondaire(TXiServeurDonnees* AServeursDonnees);
  void DeclarerReferencements() override;
  // The secondary servers of a data server, in index order.
  std::vector<uint32_t> GetServeursSecondairesDuServeur(uint32_t AServeurDonnees);

  TIndexComparaison_* IndexServeur() const { return FIndexServeur; }

 protected:
  ~TXiServeurSecondaire() override = default;

 private:
  TXiServeurDonnees* FServeursDonnees;
  TIndexComparaison_* FIndexGUID;
  TIndexComparaison_* FIndexServeur;  // (NumeroServeurDonnees, Genre, NomPublie), unique
};

class TRequetesVisuServeurDonnees : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuServeurDonnees, TRequetesVisu)
  explicit TRequetesVisuServeurDonnees(TXiServeurDonnees* AServeurs) : FServeurs(AServeurs) {}
  TXiServeurDonnees* ServeursDonnees() const { return FServeurs; }

 private:
  TXiServeurDonnees* FServeurs;
};

class TRequetesVisuServeurSecondaire : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuServeurSecondaire, TRequetesVisu)
  TRequetesVisuServeurSecondaire(TXiServeurDonnees* AServeurs, TXiServeurSecondaire* ASecondaires)
      : FServeurs(AServeurs), FSecondaires(ASecondaires) {}
  TXiServeurDonnees* ServeursDonnees() const { return FServeurs; }
  TXiServeurSecondaire* ServeursSecondaires() const { return FSecondaires; }

 private:
  TXiServeurDonnees* FServeurs;
  TXiServeurSecondaire* FSecondaires;
};

}  // namespace tessaron
