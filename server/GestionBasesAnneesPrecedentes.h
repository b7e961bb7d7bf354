// The previous school years' bases that the server keeps beside the current
// one: each is a ".bap" archive (the entry "AnneePrecedente.base" holding a
// stored base) named after its identifier, a braced GUID, in the
// previous-years folder, and described in "BasesAnneesPrecedentes.xml" of
// that folder (section "BASESANNEESPRECEDENTES", version 1; the digest is
// not written, it is computed from the file).
//
// Only identifiers of the list are ever turned into paths: an unknown one,
// or one that is not a braced GUID, touches nothing. ".bap" files are
// written beside, synced and renamed (the folder synced), so a killed
// process leaves the old file whole. Digests are cached by path, size and
// modification time.
//
// A preparation file is declared only when it holds the school-life
// product's base (".qrv"); the timetable's own preparation declares nothing.
//
// The folder: the folder manager's "ANNEEPRECEDENTE", else "AnneePrecedente"
// under the fallback folder given (the execution context's or the data
// folder). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/archives/ConstructeurArchive.h"
#include "server/ServicesFichiersBase.h"

namespace tessaron {

struct IPersistanceParametresApplicatif;

// The reading of a stored base for a previous year: its school-year dates,
// and its content at the running version. Without one (as the server runs
// today) a base is kept and served as it was written, with no dates of its
// own.
struct ILecteurBaseAnneePrecedente : public virtual IInterface {
  TS_INTERFACE(ILecteurBaseAnneePrecedente, "{6B1D2E4F-8A3C-4E57-9D16-C2F0A7B5E381}");
  // Reads the stored base AFlux holds (from its start); gives its first and
  // last dates; when the base was converted on reading, AFlux is emptied and
  // receives the base written at the running version. Raises when the base
  // cannot be read.
  virtual void LireBase(TMemoryStream& AFlux, TDateTime& ADateDebut, TDateTime& ADateFin) = 0;
};

// The ".bap" content: the one location "Base", entry "AnneePrecedente.base".
class TConstructeurArchiveAnneePrecedente : public TConstructeurArchive {
 public:
  // AFluxArchive emptied, then the archive of the stored base of AFluxBase,
  // read (and converted) first by ALecteur when given.
  static void ConstruireDepuisStream(TMemoryStream& AFluxArchive, TMemoryStream& AFluxBase,
                                     TDateTime& ADateFin, TDateTime& ADateDebut,
                                     ILecteurBaseAnneePrecedente* ALecteur);
  static void ConstruireDepuisFichier(TMemoryStream& AFluxArchive, const UString& AFichier,
                                      TDateTime& ADateFin, TDateTime& ADateDebut,
                                      ILecteurBaseAnneePrecedente* ALecteur);
  // ConstruireDepuisStream without the dates.
  static void ConstruirePourConversion(TMemoryStream& AFluxArchive, TMemoryStream& AFluxBase,
                                       ILecteurBaseAnneePrecedente* ALecteur);
};

// A text as the braced GUID of a previous year's base ("{" 8-4-4-4-12 hex "}").
bool EstIdentifiantBaseAnneePrecedente(UStringView AIdentifiant);

class TGestionBasesAnneesPrecedentes : public TObjetInterfacable,
                                       public virtual IGestionBasesAnneesPrecedentes {
 public:
  TS_CLASSE(TGestionBasesAnneesPrecedentes, TObjetInterfacable)
  TS_INTERFACES(IGestionBasesAnneesPrecedentes)
  // AVersionCourante: the running version (its first three numbers are
  // recorded); any of the others may be nil. Works out the folder and reads
  // the list.
  TGestionBasesAnneesPrecedentes(TypeVersion AVersionCourante,
                                 IPtr<ILecteurBaseAnneePrecedente> ALecteur,
                                 IPtr<IGestionBasePreparationAnneeSuivante> APreparation,
                                 IPtr<IGestionnaireRepertoire> AGestionnaire,
                                 UString ADossierRepli);
  ~TGestionBasesAnneesPrecedentes() override;

  TArrayInfosBaseAnneePrecedente GetListeBases() override;
  void AjouterBase(const UString& ANom, const UString& ANomBaseChoisie,
                   const std::vector<uint8_t>& AContenu, bool ABasePreparationAnneeSuivante,
                   TDateTime ADateFin, TDateTime ADateDebut) override;
  // An identifier not listed: nothing done.
  void SupprimerBase(const UString& AIdentifiant) override;
  std::vector<uint8_t> GetContenuBase(const UString& AIdentifiant, bool AConvertir) override;
  bool GetInfosBase(const UString& AIdentifiant, UString& ANom, TypeVersion& AVersion,
                    UString& AEmpreinte) override;
  UString GetNomFichierBase(const UString& AIdentifiant) override;
  void DeclarerBasePreparationAnneeSuivante(int32_t AAnnee, bool AEcraser) override;

  // The folder in use (empty when none could be worked out).
  UString Dossier();
  // The number of digests computed from file bytes so far (cache misses).
  int64_t NombreCalculsEmpreinte() const { return FNombreCalculsEmpreinte; }

 private:
  struct TypeEmpreinteEnCache {
    int64_t Taille = -1;
    int64_t DateModification = 0;  // nanoseconds
    UString Empreinte;
  };

  void DeterminerDossier();
  UString CheminListe() const;
  UString CheminBase(const UString& AIdentifiant) const;
  // The record of a listed identifier; nil otherwise.
  TypeInfosBaseAnneePrecedente* Chercher(const UString& AIdentifiant);
  void LireListe();
  void EcrireListe();
  UString EmpreinteFichier(const UString& AChemin);
  void EcrireFichierBase(const UString& AChemin, const std::vector<uint8_t>& AOctets);
  void Supprimer(const UString& AIdentifiant);
  bool VersionAncienne(const TypeInfosBaseAnneePrecedente& AInfos) const;

  TypeVersion FVersionCourante;
  IPtr<ILecteurBaseAnneePrecedente> FLecteur;
  IPtr<IGestionBasePreparationAnneeSuivante> FPreparation;
  IPtr<IGestionnaireRepertoire> FGestionnaire;
  UString FDossierRepli;
  UString FDossier;
  UString FDernierDossier;
  IPtr<IPersistanceParametresApplicatif> FListe;
  std::map<UString, TypeInfosBaseAnneePrecedente> FBases;
  std::map<UString, TypeEmpreinteEnCache> FEmpreintes;
  int64_t FNombreCalculsEmpreinte = 0;
};

}  // namespace tessaron
