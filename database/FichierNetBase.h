// IFichierNetBase: the container of one base file, created for each stored
// base and owned by it. It holds the open network file, chooses the layout
// that reads the file by its signature, and reads and writes the file in a
// fixed order of sections: header and parameters, one section per registered
// stored datum, then the modification commands appended since the last full
// write. The formatters of base files work over its open network file.
#pragma once

#include <cstdint>
#include <vector>

#include "database/CommandeModification.h"
#include "database/Type_ModeOuvertureFichier.h"
#include "foundation/Chaine.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Resultat.h"

namespace tessaron {

class TFichierReseau;
class TCustomNetDonnee;
class TCompresseurZip;
class TGestionnaireInvocateursMultiples;
struct IBinaryFormatter;
struct IProgression;
struct INetBaseFichier;
class TArrayOfString;

using TypeCommandesSerialisees = std::vector<TypeCommandeSerialisee>;

struct IFichierNetBase : public virtual IInterface {
  TS_INTERFACE(IFichierNetBase, "{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}");
  // The extension (with its dot); setting it replaces the full path's.
  virtual void SetExtension(const UString& AExtension) = 0;
  virtual UString GetExtension() = 0;
  // Full path of the base file.
  virtual UString GetNomFichier() = 0;
  // Nothing for an empty path; with APrendreExtension the path's extension
  // becomes the container's; the full path is AChemin with that extension.
  virtual void SetChemin(const UString& AChemin, bool APrendreExtension, IPtr<IErreur>& AErreur) = 0;
  // A file is open and its handle still valid.
  virtual bool EstOuvertValide() = 0;
  // The file exists on disk (a folder does not count).
  virtual bool Existe() = 0;
  // Deletes the file; true when there was none.
  virtual bool Supprimer() = 0;
  // The open network file, owned by the container; null when closed.
  virtual TFichierReseau* GetFichierReseau() = 0;
  virtual void SetFichierReseau(IPtr<TFichierReseau> AFichier) = 0;
  virtual INetBaseFichier* GetNetBase() = 0;
  // Replaces AFichier, when it exists, by an empty file.
  virtual void ViderFichier(const UString& AFichier, IPtr<IErreur>& AErreur) = 0;
  // Copies the file to ACible: from disk, or from the open network file.
  virtual void Copier(const UString& ACible, bool APartirDuDisque, IPtr<IErreur>& AErreur) = 0;
  // The whole content as one sized block.
  virtual void EcrireContenuDans(IBinaryFormatter* AFormatter) = 0;
  virtual bool AjouterDansCompresseur(TCompresseurZip* ACompresseur) = 0;
  // Creates the file (replacing any) and keeps it open in AMode.
  virtual void Creer(TypeModeOuvertureFichier AMode, IPtr<IErreur>& AErreur) = 0;
  // Opens the existing file in AMode; errors come back in AErreur.
  virtual void Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, IPtr<IErreur>& AErreur) = 0;
  virtual void Fermer() = 0;
  // Clears the commands-written flag and forces the file to disk.
  virtual void Flush() = 0;
  virtual int64_t Taille() = 0;
  virtual int32_t NumeroFormat() = 0;
  // Replaces an invalid open file (ASiInvalide) or raises.
  virtual void Reouvrir(bool ASiInvalide) = 0;
  virtual void AjouterNetDonnee(TCustomNetDonnee* ADonnee) = 0;
  virtual void RetirerNetDonnee(TCustomNetDonnee* ADonnee) = 0;
  virtual bool CommandesEcritesDepuisFlush() = 0;
  // Appends the commands marked for the file at its end.
  virtual void EcrireCommandes(const TypeCommandesSerialisees& ACommandes, IPtr<IErreur>& AErreur) = 0;
  virtual void SetGestionnaireInvocateurs(TGestionnaireInvocateursMultiples* AGestionnaire) = 0;
  // Reads the whole file; the stored names read are appended to ANomsLus.
  virtual void Lire(TArrayOfString* ANomsLus, IProgression* AProgression, IPtr<IErreur>& AErreurs) = 0;
  // Writes the whole base: to ADestination, or to its own file when null.
  virtual void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression,
                      IPtr<IErreur>& AErreurs) = 0;
};

}  // namespace tessaron
