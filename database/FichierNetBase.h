// IFichierNetBase: the container of one base file, created for each stored
// base and owned by it. It holds the open network file, chooses the layout
// that reads the file by its signature, and reads and writes the file in a
// fixed order of sections: header and parameters, one section per registered
// stored datum, then the modification commands appended since the last full
// write. The formatters of base files work over its open network file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/CommandeModification.h"
#include "database/CustomNetDonnee.h"
#include "database/FichierReseau.h"
#include "database/ReglagesBase.h"
#include "database/Type_ModeOuvertureFichier.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TFichierReseau;
class TCustomNetDonnee;
class TCompresseurZip;
class TGestionnaireInvocateursMultiples;
struct IBinaryFormatter;
struct IProgression;
struct INetBaseFichier;
struct IListeNetFormatterClass;
struct IContexteSerialisation;
class TArrayOfString;
class TMemoryStream;
class TNetFormatter;

using TypeCommandesSerialisees = std::vector<TypeCommandeSerialisee>;

// The setting of the largest base file that a whole read takes into memory,
// in megabytes; CTailleMaxFichierBaseMoDefaut when absent or not positive.
inline constexpr const char16_t* CReglageTailleMaxFichierBaseMo = u"TailleMaxFichierBaseMo";
inline constexpr int32_t CTailleMaxFichierBaseMoDefaut = 2048;
// That largest size in bytes, read from the key store at each call.
int64_t TailleMaxFichierBase();

struct IFichierNetBase : public virtual IInterface {
  TS_INTERFACE(IFichierNetBase, "{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}");
  // The extension (with its dot); setting it replaces the full path's.
  virtual void SetExtension(const UString& AExtension) = 0;
  virtual UString GetExtension() = 0;
  // Full path of the base file.
  virtual UString GetNomFichier() = 0;
  // Nothing for an empty path; with APrendreExtension the path's extension
  // becomes the container's; the full path is AChemin with that extension.
  virtual void SetChemin(const UString& AChemin, bool APrendreExtension,
                         IPtr<IErreur>& AErreur) = 0;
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
  virtual void EcrireCommandes(const TypeCommandesSerialisees& ACommandes,
                               IPtr<IErreur>& AErreur) = 0;
  virtual void SetGestionnaireInvocateurs(TGestionnaireInvocateursMultiples* AGestionnaire) = 0;
  // Reads the whole file; the stored names read are appended to ANomsLus.
  virtual void Lire(TArrayOfString* ANomsLus, IProgression* AProgression,
                    IPtr<IErreur>& AErreurs) = 0;
  // Writes the whole base: to ADestination, or to its own file when null.
  virtual void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression,
                      IPtr<IErreur>& AErreurs) = 0;
};

// The container of one base file. The stored base creates it with its
// formatter class (used for every network file it opens) and the extension
// of its files, and owns it; the container reaches the base through
// INetBaseFichier without counting it. Every operation runs on the thread
// that owns the base.
//
// A full write of its own file never touches the file in place: the whole
// image is written to "<file>.tmp" beside it, synced and renamed over the
// file, the file staying held in its open mode throughout, so that a crash
// or a full disk leaves either the former or the new file, whole. The image
// goes to the temporary file section by section while it is built, so that
// the disk works during the build; a failure of that sending fails the write
// once the image is built, as the copy of a whole image would.
class TFichierNetBase : public TObjetInterfacable,
                        public virtual IFichierNetBase,
                        public virtual INetEnvoiPartiel {
 public:
  TS_CLASSE(TFichierNetBase, TObjetInterfacable)
  TS_INTERFACES(IFichierNetBase, INetEnvoiPartiel)
  // Takes the list of formatter classes and the serialisation context from
  // ANetBase; no datum registered, no file open.
  TFichierNetBase(INetBaseFichier* ANetBase, TBinaryFormatterClass AClasseFormatter,
                  UString AExtension);
  ~TFichierNetBase() override;

  // --- IFichierNetBase.
  void SetExtension(const UString& AExtension) override;
  UString GetExtension() override { return FExtension; }
  UString GetNomFichier() override { return FNomFichier; }
  void SetChemin(const UString& AChemin, bool APrendreExtension, IPtr<IErreur>& AErreur) override;
  bool EstOuvertValide() override;
  bool Existe() override;
  bool Supprimer() override;
  TFichierReseau* GetFichierReseau() override { return FFichierReseau.get(); }
  void SetFichierReseau(IPtr<TFichierReseau> AFichier) override {
    FFichierReseau = std::move(AFichier);
  }
  INetBaseFichier* GetNetBase() override { return FNetBase; }
  // Failure: "Impossible de copier le fichier %s en %s" in AErreur.
  void ViderFichier(const UString& AFichier, IPtr<IErreur>& AErreur) override;
  // Failure, or nothing to copy: "Impossible de copier le fichier %s en %s".
  void Copier(const UString& ACible, bool APartirDuDisque, IPtr<IErreur>& AErreur) override;
  // Opens the file read-only (with retries) for the time of the call when it
  // is closed. A failed write raises EExceptionEcritureFichierPhysique.
  void EcrireContenuDans(IBinaryFormatter* AFormatter) override;
  bool AjouterDansCompresseur(TCompresseurZip* ACompresseur) override;
  // An existing file is moved aside and put back when the creation fails;
  // the file layer's exceptions go on to the caller.
  void Creer(TypeModeOuvertureFichier AMode, IPtr<IErreur>& AErreur) override;
  // "Le fichier %s n'existe pas" or "Impossible d'ouvrir le fichier %s" (with
  // the cause below it) in AErreur; never raises.
  void Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, IPtr<IErreur>& AErreur) override;
  void Fermer() override { FFichierReseau = nullptr; }
  // A failed sync raises EExceptionEcritureFichierPhysique.
  void Flush() override;
  int64_t Taille() override;
  int32_t NumeroFormat() override;
  // Raises EExceptionEcritureFichier ("Fichier ouvert invalide", or
  // "RéOuverture fichier impossible" over the cause).
  void Reouvrir(bool ASiInvalide) override;
  void AjouterNetDonnee(TCustomNetDonnee* ADonnee) override;
  void RetirerNetDonnee(TCustomNetDonnee* ADonnee) override;
  bool CommandesEcritesDepuisFlush() override { return FCommandesEcritesDepuisFlush; }
  // Raises EExceptionEcritureFichier; a failed append is cut off again.
  void EcrireCommandes(const TypeCommandesSerialisees& ACommandes, IPtr<IErreur>& AErreur) override;
  void SetGestionnaireInvocateurs(TGestionnaireInvocateursMultiples* AGestionnaire) override {
    FGestionnaireInvocateurs = AGestionnaire;
  }
  // Raises EExceptionFormatFichierInconnu, EExceptionLectureFichier, or
  // passes on EExceptionLectureCommandesSurConversion, EExceptionAbandonLecture
  // and EExceptionFichierManquant. A file that holds fewer data sections than
  // its header announces, or bytes after its last section, fails the read
  // (EExceptionLectureFichier). A failure says where reading stopped: the
  // exception's message ends with GetSituationEchecLecture.
  // The file is only read.
  void Lire(TArrayOfString* ANomsLus, IProgression* AProgression, IPtr<IErreur>& AErreurs) override;
  // Raises EExceptionEcritureFichier (errors of the content, or memory
  // lacking for the image) or EExceptionEcritureFichierPhysique (the file or
  // the destination was not written; the former file is then intact).
  void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression,
              IPtr<IErreur>& AErreurs) override;

  // --- INetEnvoiPartiel.
  void DebuterEnvoiPartiel() override { ActiverEnvoiPartiel(); }
  void TerminerEnvoiPartiel() override { DesactiverEnvoiPartiel(); }
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;

  // Partial sending on, or off, for every registered datum.
  virtual void ActiverEnvoiPartiel();
  virtual void DesactiverEnvoiPartiel();

  // The content of the parameters section, called by the layouts while the
  // header is read and written; nothing here.
  virtual void LireParametresBase(TNetFormatter* AFormatter, IPtr<IErreur>& AErreur);
  virtual void EcrireParametresBase(TNetFormatter* AFormatter, IPtr<IErreur>& AErreur);

  // The registered data, in registration order; the one named ANom or null.
  const std::vector<TCustomNetDonnee*>& GetNetDonnees() const { return FNetDonnees; }
  TCustomNetDonnee* ChercherNetDonnee(const UString& ANom) const;
  // Moves the registered ADonnee just after APrecedente (first when
  // APrecedente is null or not registered): the data are written in order.
  void PlacerNetDonneeApres(TCustomNetDonnee* ADonnee, TCustomNetDonnee* APrecedente);
  // Where the last Lire stopped when it failed: the part of the file, the
  // offset and the cause ("table Cours, octet 1234 : ..."); empty when it
  // did not fail (or only asked for a conversion).
  const UString& GetSituationEchecLecture() const { return FSituationEchec; }
  // The formatter of the read (inside Lire) and of the write (inside Ecrire).
  TNetFormatter* GetFormatterLecture() const { return FFormatterLecture; }
  TNetFormatter* GetFormatterEcriture() const { return FFormatterEcriture; }
  TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() const {
    return FGestionnaireInvocateurs;
  }
  // Inside Ecrire, for a run of bytes that a section makes apart from the
  // image and then copies in at its position (a table's slices, made on
  // several threads): when the image is being sent to its file, sends it up
  // to its position and has a thread of its own send the pieces given next
  // from there, in their order, while the build goes on. False when there
  // is no such sending.
  bool OuvrirSuiteImage();
  // A piece of the run, from any thread but one at a time; kept until sent.
  void AjouterSuiteImage(std::shared_ptr<const std::vector<uint8_t>> AOctets);
  // The run ends: APlacee, the image holds all its pieces from the position
  // the run started at; else they are given up (the image was cut back).
  void FermerSuiteImage(bool APlacee);

 protected:
  virtual void LireParametres(IPtr<IErreur>& AErreur);
  virtual void LireDonnees(TArrayOfString* ANomsLus, IProgression* AProgression,
                           IPtr<IErreur>& AErreur);
  virtual void LireCommandes(IPtr<IErreur>& AErreur);
  virtual void EcrireParametres(IPtr<IErreur>& AErreur);
  virtual void EcrireDonnees(IProgression* AProgression, IPtr<IErreur>& AErreur);

 private:
  class TEnvoiImage;
  // About the size of a whole image: a fixed allowance for the header and
  // parameters, and each registered datum's own estimate.
  int64_t EstimerTailleImage(TypeEncodage AEncodage) const;
  // The image as built so far to the temporary file of a full write, when
  // one is being sent and enough bytes wait (called between the sections of
  // the build).
  void EnvoyerImage();
  void RemplacerParImage(TMemoryStream& AImage, TEnvoiImage* AEnvoi);
  // Within a handler of a step of the read: notes where the read stopped
  // and why, unless an inner step did.
  void SituerEchecLecture();
  void CopierImageDans(TMemoryStream& AImage, TStream* ACible);

  bool FEnvoiPartiel = false;
  TGestionnaireInvocateursMultiples* FGestionnaireInvocateurs = nullptr;
  UString FExtension;
  TBinaryFormatterClass FClasseFormatter;
  UString FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;  // not owned; each leaves when freed
  TNetFormatter* FFormatterLecture = nullptr;
  TNetFormatter* FFormatterEcriture = nullptr;
  IPtr<IListeNetFormatterClass> FListeFormatters;
  bool FCommandesEcritesDepuisFlush = false;
  int32_t FDonneesLues = 0;  // data sections met by the read in progress
  UString FSituationEchec;
  INetBaseFichier* FNetBase;  // not counted: the base owns the container
  IPtr<IContexteSerialisation> FContexte;
  IPtr<TFichierReseau> FFichierReseau;
  // The sending of the image to its temporary file during a full write of
  // the file on disk; null otherwise.
  TEnvoiImage* FEnvoi = nullptr;
  // The memory of the last image written (empty, at most 64 MB), in which
  // the next write builds its own: its pages are mapped already.
  std::vector<uint8_t> FImageGardee;
};

}  // namespace tessaron
