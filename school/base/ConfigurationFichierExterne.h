// The server's configuration of the external files of a school base: for
// each kind of external file (a 32-bit number), its root folder and its
// folder under that root, and the folder of the transactions in progress.
// The external-files table creates it through the instanciator that the
// server's base instanciator gives it, and initialises it whenever the base
// is read or its path changes. The archiving of the server reaches the
// kinds' folders through the class operations of TConfigurationFichierExterneSCO.
//
// Roots come from the directory manager (a directory code per kind), else
// the application's data folder. Kinds 11 and 16, kept in the program's
// folder on the desktop system, are rooted here in "Ressources" under the
// data folder (a service never writes in the program's folder); a kind's
// folder missing there is seeded from the program's folder when that holds
// it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/I_ConfigurationFichierExterne.h"

namespace tessaron {

class TBaseXiSco;
class TAssociationCardinalObjet;
class TInfosGenreFichierExterne;

// The kinds that have a directory code or a folder of their own.
inline constexpr uint32_t GFEX_DocumentJoint = 1;
inline constexpr uint32_t GFEX_Courrier = 2;
inline constexpr uint32_t GFEX_CourrierArchive = 3;
inline constexpr uint32_t GFEX_InternetCategorie = 6;
inline constexpr uint32_t GFEX_DocJointEtablissement = 7;
inline constexpr uint32_t GFEX_RapportImport = 8;
inline constexpr uint32_t GFEX_Photo = 10;
inline constexpr uint32_t GFEX_Original = 11;
inline constexpr uint32_t GFEX_QCM = 12;
inline constexpr uint32_t GFEX_DocJointEleve = 13;
inline constexpr uint32_t GFEX_CorrigeDevoir = 14;
inline constexpr uint32_t GFEX_JournalOperations = 15;
inline constexpr uint32_t GFEX_QCMProgramme = 16;

// A configuration without kinds: Initialiser empties it and computes the
// transaction folder; descendants add their kinds.
class TConfigurationFichierExterne : public TObjetInterfacable,
                                     public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationFichierExterne, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  // ABaseXi is not owned (nil for none: base identifier 0).
  explicit TConfigurationFichierExterne(TBaseXiSco* ABaseXi);

  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override;
  TAssociationCardinalObjet* InfosGenres() override { return FInfosGenres; }
  void Initialiser(const UString& ARepertoireBase) override;
  UString RepertoireTransaction() override { return FRepertoireTransaction; }

  TBaseXiSco* BaseXi() const { return FBaseXi; }

 protected:
  ~TConfigurationFichierExterne() override;
  // Adjusts the options of a kind about to be stored; nothing here.
  virtual void AjusterOptionsGenre(TInfosGenreFichierExterne* /*AInfos*/) {}
  // The base's folder joined with "_SysTransaction".
  virtual UString CalculerRepertoireTransaction(const UString& ARepertoireBase);
  // The root folder of a kind; empty here.
  virtual UString RepertoireRacineGenre(uint32_t /*AGenre*/) { return {}; }
  // Stores a new kind (replacing one already there) after the options hook.
  void AjouterGenre(uint32_t AGenre, const UString& ARacine, const UString& ASousRepertoire);

 private:
  TBaseXiSco* FBaseXi;
  TAssociationCardinalObjet* FInfosGenres;
  UString FRepertoireTransaction;
};

// The school configuration: the kinds of GenresConfigures.
class TConfigurationFichierExterneSCO : public TConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationFichierExterneSCO, TConfigurationFichierExterne)
  using TConfigurationFichierExterne::TConfigurationFichierExterne;

  // The kinds below, each with its folders for the base's identifier; the
  // transaction folder under the data folder.
  void Initialiser(const UString& ARepertoireBase) override;

  // 1, 2, 3, 6, 7, 8, 10, 11, 12, 13, 14 and 16 (not 4, 5, 9 nor 15).
  static const std::vector<uint32_t>& GenresConfigures();
  // The root folder of a kind: its directory code's folder, else the data
  // folder; empty for a kind without folder.
  static UString RepertoireRacinePrincipal(uint32_t AGenre);
  // The folder of a kind under its root, with the base identifier when it
  // is not 0 ("DocJoint/7", "Journaux/7/JournalOperations"); empty for a
  // kind without folder.
  static UString SousRepertoire(uint32_t AGenre, uint32_t AIdentificateurBase);
  // The root joined with the folder under it, made absolute.
  static UString RepertoireComplet(uint32_t AGenre, uint32_t AIdentificateurBase);
  // The application's data folder (its information's, else the data root),
  // without trailing separator.
  static UString RepertoireDonneesApplication();

 protected:
  ~TConfigurationFichierExterneSCO() override = default;
  UString CalculerRepertoireTransaction(const UString& ARepertoireBase) override;
  UString RepertoireRacineGenre(uint32_t AGenre) override {
    return RepertoireRacinePrincipal(AGenre);
  }

 private:
  uint32_t IdentificateurBase() const;
};

// Gives the external-files table of a school base its configuration.
class TInstanciateurConfigurationFichierExterneSCO
    : public TInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurConfigurationFichierExterneSCO, TInstanciateurConfigurationFichierExterne)
  // ABase is not counted: the base outlives its tables.
  explicit TInstanciateurConfigurationFichierExterneSCO(TBaseXiSco* ABase);
  // A new school configuration over the base, not yet initialised.
  IPtr<IConfigurationFichierExterne> Instancier() override;

 private:
  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
