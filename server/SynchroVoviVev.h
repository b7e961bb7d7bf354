// Live@edu accounts: the names, address forms and first passwords of the
// accounts to create, the exchange files written for the outside tool
// (TGestionExportVoviVev) and the synchroniser's exchanges over a source of
// people (TGestionSynchroVoviVev). Exchange files hold first passwords in
// clear for the tool: they are written 0600, only under the exchange folder,
// through a synced temporary file renamed into place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "service/hosting/InfosVoviVev.h"

namespace tessaron {

// A name made fit for an address: ASCII through the US-ASCII best fit (one
// character for one, "?" when none), spaces removed, every character but
// apostrophe, "-", ".", digit, ASCII letter or "_" made "-", lower case.
UString NettoyerNomVoviVev(UStringView ANom);

// Local part of address form AForme for the cleaned first name AF and name
// AS: 0 F.S, 1 FS, 2 first letter of F then S, 3 F-S, 4 F_S, 5 S.F, 6 SF,
// 7 S-F, 8 S_F, from 9 F.S_(k-8); ".." collapsed until none, then one "."
// removed at each end.
UString FormeAdresseVoviVev(UStringView AF, UStringView AS, uint32_t AForme);

// The characters first passwords are drawn from.
inline constexpr char16_t KCaracteresMotDePasseVoviVev[] = u"23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Eight characters drawn from the random source, drawn again while the
// password holds the local part (without regard to case); an empty local
// part is never held.
UString TirerMotDePasseVoviVev(UStringView ALocal);

// The exchange path of a caller: ANom joined under ADossierEchange with its
// checks; an absolute ANom must already lie under the folder. Raises
// ECheminRefuse otherwise.
UString CheminEchangeVoviVev(UStringView ADossierEchange, UStringView ANom);

// AContenu written and synced to a new temporary file beside ACible, mode
// 0600; its path. Raises EOSError (nothing left behind) on failure.
UString EcrireTemporaireVoviVev(const UString& ACible, std::string_view AContenu);
// The temporary file renamed over ACible, the folder synced; raises EOSError
// on failure, the temporary file kept.
void ValiderTemporaireVoviVev(const UString& ATemporaire, const UString& ACible);
// The temporary file removed, when a write is given up.
void SupprimerTemporaireVoviVev(const UString& ATemporaire);
// Both in turn; nothing left behind on failure.
void EcrireFichierProtegeVoviVev(const UString& ACible, std::string_view AContenu);

// The document of one exchange, root "ExportSynchronisation".
class TGestionExportVoviVev {
 public:
  TGestionExportVoviVev();
  ~TGestionExportVoviVev();
  TGestionExportVoviVev(const TGestionExportVoviVev&) = delete;
  TGestionExportVoviVev& operator=(const TGestionExportVoviVev&) = delete;

  void AddUtilisateurPourCreation(UStringView ANom, UStringView APrenom, uint8_t AGenre,
                                  UStringView AClasses, UStringView ANomAffichage,
                                  UStringView AMotDePasse, UStringView AEmail);
  void AddUtilisateurPourMAJDistribution(UStringView AEmail, UStringView AGuid,
                                         UStringView AStrClasses);
  void AddUtilisateurCompteActif(UStringView AEmail, UStringView AGuid);
  void AddClassePourDistribution(UStringView ALibelle, uint32_t AIdent);
  // The document, "1.0", "UTF-8", indented by two spaces.
  std::string Texte() const;
  // Saves the document to APathExport (EcrireFichierProtegeVoviVev).
  void GenererFichierExport(const UString& APathExport) const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

struct TypeClasseSynchroDistrib {
  UString FLibelle;
  uint32_t FIdent = 0;
};

// The texts of one "Utilisateur" element of a report; the Has* flags tell
// the optional children present.
struct TypeElementRapportVoviVev {
  int32_t Genre = 0;
  UString Nom, Prenom, Email, Guid, EmailModifie, PasswordModifie, Erreur;
  bool HasGuid = false, HasEmailModifie = false, HasPasswordModifie = false, HasErreur = false;
};

// Largest report read, in bytes, and most elements walked.
inline constexpr size_t KTailleMaxRapportVoviVev = 64u << 20;
inline constexpr size_t KElementsMaxRapportVoviVev = 1000000;

// The exchanges over the people of a source the subclass gives. An exchange
// that ends leaves an export listing every account it created, with its
// password, and no other.
class TGestionSynchroVoviVev {
 public:
  // A person of one of the account genres (0 users, 1 teachers, 2 pupils,
  // 3 parents, 4 staff) and its record number in its table; not the record
  // of the users base of the same name.
  struct TypeUtilisateur {
    uint8_t FGenre = 0;
    uint32_t FNumero = 0;
  };

  TGestionSynchroVoviVev() = default;
  virtual ~TGestionSynchroVoviVev() = default;
  TGestionSynchroVoviVev(const TGestionSynchroVoviVev&) = delete;
  TGestionSynchroVoviVev& operator=(const TGestionSynchroVoviVev&) = delete;

  // The domain of the addresses created.
  void SetNomDomaine(UStringView ANomDomaine) { FNomDomaine = ANomDomaine; }

  // Builds the whole export (no account created), writes and syncs it beside
  // APathExport, creates the accounts, then renames it into place. When a
  // creation fails, the file is rewritten with the accounts created so far
  // and an Exception naming it is raised. When a file cannot take the
  // accounts created, the fault names the temporary file that keeps them.
  void Synchroniser(const UString& APathExport);
  // Applies each "Utilisateur" element of the report in order; nothing when
  // the file does not exist (a folder or an unreadable file faults). A non-integer "genre" stops
  // the walk with EConvertError after the earlier elements; an element lacking "genre", "nom",
  // "prenom" or "email" is skipped. No DTD, no entities, bounded.
  void AnalyserRapport(const UString& APathRapport);
  // The same on a report already read (at most KTailleMaxRapportVoviVev).
  void AnalyserRapportTexte(std::string_view ARapport);
  void ExporterComptesActifs(const UString& APathExport);
  void ExporterInfosDistribution(const UString& APathExport);

  bool FSynchroCreation = true;
  bool FSynchroVerificationConformite = false;
  bool FSynchroDistribution = true;

 protected:
  // Fills FListeEmailExistant (through AjouterEmailExistant),
  // FListeUtilisateursSansEmail and FListeUtilisateursDistribution.
  virtual void CollecterUtilisateurs() = 0;
  virtual void GetNomPrenom(const TypeUtilisateur& AUtilisateur, UString& ANom,
                            UString& APrenom) = 0;
  virtual void GetInfosDistribution(const TypeUtilisateur& AUtilisateur, UString& AEmail,
                                    UString& AClasse, UString& AGuid) = 0;
  virtual void CreerCompteVoviVev(const TypeUtilisateur& AUtilisateur, UStringView AEmail,
                                  const TypeMotDePasseChiffre& AMotDePasse) = 0;
  // False when no person matches.
  virtual bool IdentifierUtilisateurRapport(const TypeElementRapportVoviVev& AElement,
                                            TypeUtilisateur& AUtilisateur) = 0;
  virtual void TraiterUtilisateurRapport(const TypeUtilisateur& AUtilisateur,
                                         const TypeElementRapportVoviVev& AElement) = 0;
  // Fills FListeUtilisateursCompteActif.
  virtual void CollecterComptesActifs() = 0;
  // Fills FListeClasses.
  virtual void CollecterClasses() = 0;
  // Before the first element of a report (nothing here).
  virtual void AvantAnalyseRapport() {}
  virtual UString GetEmailVoviVev(const TypeUtilisateur& AUtilisateur) = 0;
  virtual UString GetGuidVoviVev(const TypeUtilisateur& AUtilisateur) = 0;

  void AjouterEmailExistant(UStringView AEmail);
  bool EmailExiste(UStringView AEmail) const;

  std::vector<TypeUtilisateur> FListeUtilisateursSansEmail;
  std::vector<TypeUtilisateur> FListeUtilisateursDistribution;
  std::vector<TypeUtilisateur> FListeUtilisateursCompteActif;
  std::vector<TypeClasseSynchroDistrib> FListeClasses;

 private:
  UString FNomDomaine;
  std::unordered_set<UString> FListeEmailExistant;  // lower case
  std::unique_ptr<TGestionExportVoviVev> FGestionExport;
};

TS_RESOURCESTRING(RS_RapportVoviVevIncomplet,
                  u"Rapport Live@edu : élément Utilisateur n°%d sans genre, nom, prénom ou email, "
                  u"ignoré");
TS_RESOURCESTRING(RS_AucuneSynchroVoviVev,
                  u"Aucune base chargée ou aucune synchronisation Live@edu pour la base");

// The Live@edu operations of the administration endpoint: the parameters,
// and the four exchanges on the loaded base's synchroniser, each with a
// caller's path confined under the exchange folder.
class TSWVoviVev {
 public:
  // The synchroniser of the loaded base, or none.
  using TFonctionSynchro = std::function<TGestionSynchroVoviVev*()>;
  TSWVoviVev(IPtr<IInfosVoviVev> AInfos, UString ADossierEchange, TFonctionSynchro ASynchro);

  // Nothing without the settings service.
  void DefinirParametresVoviVev(bool AActif, const UString& ANomDomaine,
                                const UString& AEmpreinteCertificat, const UString& ACodeSiteID);
  // Nothing while Live@edu is not active; then Exception
  // RS_AucuneSynchroVoviVev without a synchroniser, ECheminRefuse for a path
  // outside the exchange folder.
  void GenererExportVoviVev(const UString& APath);
  void AnalyserRapportVoviVev(const UString& APath);
  void GenererExportComptesVoviVevActifs(const UString& APath);
  void GenererExportDistributionVoviVev(const UString& APath);

 private:
  // The synchroniser ready for an exchange and the checked path; none when
  // Live@edu is not active.
  TGestionSynchroVoviVev* Preparer(const UString& APath, UString& AChemin);

  IPtr<IInfosVoviVev> FInfos;
  UString FDossierEchange;
  TFonctionSynchro FSynchro;
};

}  // namespace tessaron
