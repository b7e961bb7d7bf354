// The server's auxiliaries of the displayed base and their instanciator.
#include "school/files/AuxiliairesBaseServeur.h"

#include <exception>
#include <vector>

#include "database/CheminsAnnexesBase.h"
#include "database/DisqueVolumeInformations.h"
#include "database/FichiersBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {

namespace {

// Supplies the helpers that save, copy, read, create and close the displayed base, and wires them
// into its manager. InstallerAuxiliaires builds them so that they share one interface object and
// one backup helper, and so that closing goes through the save helper and reading through the
// save-under helper. Before an existing file is overwritten a backup is attempted, whose failure
// is journaled without stopping the write. Most failures are shown through the interface object
// and answered as false; remote-management exceptions pass through where a handler rethrows them,
// so that the caller can act on them.
TS_RESOURCESTRING(RS_AuxVersionInconnue, u"VersionInconnue");
TS_RESOURCESTRING(RS_AuxEcritureFichierEnErreur, u"Ecriture du fichier en erreur");
TS_RESOURCESTRING(RS_AuxExceptionEcriture, u"Exception levée à l'ecriture");
TS_RESOURCESTRING(RS_AuxEnregistrerBaseSous, u"Enregistrer la base sous");
TS_RESOURCESTRING(RS_AuxEnregistrerNouveauFormat, u"Enregistrer la base au nouveau format sous");
TS_RESOURCESTRING(RS_AuxCopieDe, u"Copie_%s");
TS_RESOURCESTRING(RS_AuxCreerCopie, u"Créer une copie de la base");
TS_RESOURCESTRING(RS_AuxCopieImpossible, u"Impossible de copier la base");
TS_RESOURCESTRING(RS_AuxLectureImpossible, u"Lecture de la base impossible");
TS_RESOURCESTRING(RS_AuxCreerBase, u"Créer une base");
TS_RESOURCESTRING(RS_AuxCreationImpossible, u"Création base impossible");
TS_RESOURCESTRING(RS_AuxCopieFichierImpossible, u"Copie de %s vers %s impossible");
TS_RESOURCESTRING(RS_AuxCopieSauvegardeImpossible,
                  u"Copie de sauvegarde de %s vers %s impossible : %s");

constexpr UStringView KExtensionBase = u".kiv";
constexpr UStringView KExtensionSauvegarde = u".bak";

// The message of a failure of the base: its result's when it has one.
UString MessageEchecBaseAux(const EResultat& AException) {
  // A result with an empty message counts as no result, so the exception's own message is used
  // rather than showing a blank error.
  if (IPtr<IResultat> r = AException.GetResultat()) {
    UString m = r->GetMessage();
    if (!m.empty()) return m;
  }
  return AException.Message();
}

// Removes the last extension only: "ecole.kiv" has 9 characters, less 4 for ".kiv", which gives
// "ecole", while "ecole.kiv.bak" gives "ecole.kiv". A name without extension comes back unchanged.
UString SansExtensionAux(const UString& ANom) {
  const UString LExtension = TPath::ExtractFileExt(ANom);
  return ANom.substr(0, ANom.size() - LExtension.size());
}

// Compares with TPath::MemeNomFichier rather than ==, so extensions follow the same equality rule
// as file names elsewhere in this code.
bool ExtensionDeTravailAux(const UString& AExtension) {
  for (const UString& e : TNetBaseFichiers::GetExtensionsFichiersBase())
    if (TPath::MemeNomFichier(e, AExtension)) return true;
  return false;
}

// The same name with another extension, beside ASource, less the base file
// itself and the working files.
std::vector<UString> CompagnonsMemeNomAux(const UString& ASource) {
  std::vector<UString> r;
  const UString LDossier = TPath::ExtractFilePath(ASource);
  const UString LNom = TPath::ExtractFileName(ASource);
  const UString LRacine = SansExtensionAux(LNom);
  std::vector<UString> LFichiers;
  // An empty folder part means the current directory, listed as "./". The results are still
  // prefixed with the empty LDossier, so they stay relative just as ASource was. A failed listing
  // raises, so that it is not mistaken for a base without companions.
  if (!TDirectory::ListerFichiers(LDossier.empty() ? UString(u"./") : LDossier, u"*", LFichiers))
    throw EOSError(TexteErreurSysteme(errno));
  for (const UString& f : LFichiers) {
    const UString LExtension = TPath::ExtractFileExt(f);
    // For "ecole.kiv", "ecole.xml" is kept; "ecole.kiv.xml" is not, since its stem is "ecole.kiv",
    // and neither is "ecole" without extension. The stem comparison is exact, while the base file
    // itself is recognised by MemeNomFichier.
    if (LExtension.empty() || SansExtensionAux(f) != LRacine || TPath::MemeNomFichier(f, LNom))
      continue;
    if (ExtensionDeTravailAux(LExtension)) continue;
    r.push_back(LDossier + f);
  }
  return r;
}

// Copies the users' files of ASource's companion folder to that of ACible.
bool CopierFichiersUtilisateursAux(const UString& ASource, const UString& ACible,
                                   UString& AMessage) {
  // A path for which no companion folder can be named has no users' files to copy, which counts as
  // success and not as a failure.
  if (NomDossierAnnexe(ASource).empty() || NomDossierAnnexe(ACible).empty()) return true;
  PListeFichiers LListe = TNetBaseFichiers::ListerFichiersBase(ASource, nullptr, true);
  // Relies on the base file being the first element of the list; if that order changed, a users'
  // file would be left out and the base copied twice.
  if (LListe->GetNombreElements() > 0) LListe->Supprimer(0);  // the base file, copied apart
  IPtr<IErreur> e;
  // Failure is reported through e and not by an exception or an answer, so e must be tested before
  // success is announced.
  TNetBaseFichiers::CopierFichiersBase(ASource, ACible, e, true, LListe.get(), nullptr);
  if (!e) return true;
  AMessage = e->GetMessage();
  return false;
}

// Makes the in-memory parameter sets of a new base those of the parameters.
class TInitialiseurParametrageCreation : public TObjetInterfacable,
                                         public virtual IInitialiseurNetBase {
 public:
  TS_CLASSE(TInitialiseurParametrageCreation, TObjetInterfacable)
  TS_INTERFACES(IInitialiseurNetBase)
  explicit TInitialiseurParametrageCreation(IParametrageCreationBase* AParametrage)
      : TObjetInterfacable(true), FParametrage(AParametrage) {}
  // Called back by the base during CreerNouvelleBase, which receives this object. With nil
  // parameters the new base keeps the sets it already has.
  void Initialiser(TNetBase* ABase) override {
    if (FParametrage) FParametrage->AppliquerALaBase(ABase);
  }

 private:
  IPtr<IParametrageCreationBase> FParametrage;
};

void JournaliserCopieEchoueeAux(const UString& ASource, const UString& ACible,
                                const UString& AMessage) {
  // Without a registered journal the failure is silently dropped, which suits callers that go on
  // with their write in either case.
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"Base", 2,
                        Format(RS_AuxCopieSauvegardeImpossible, {ASource, ACible, AMessage}));
}

}  // namespace

// --- File names.

void InsererSuffixeNomFichier(const UString& ASuffixe, UString& AFichier) {
  // A suffix made of blanks only leaves AFichier untouched, without even expanding its path.
  if (Rogner(ASuffixe).empty()) return;
  const UString LDossier = TPath::ExtractFilePath(AFichier);
  const UString LNom = TPath::ExtractFileName(AFichier);
  // The suffix goes between stem and extension: "/d/ecole.bak" with "_x" becomes "/d/ecole_x.bak".
  // When the name has no folder, the result is expanded to a full path, so AFichier may change
  // from relative to absolute.
  const UString LResultat = SansExtensionAux(LNom) + ASuffixe + TPath::ExtractFileExt(LNom);
  AFichier = LDossier.empty() ? TFile::ExpandName(LResultat) : LDossier + LResultat;
}

// The version is reduced with the same argument 3 as in the comparisons that decide whether a
// suffix is needed. Keep them in step, or two versions judged different could produce the same
// backup name.
UString SuffixeVersion(const TypeVersion& AVersion) {
  return u"_V_" + TypeVersion(AVersion, 3).EnChaine(u"_");
}

// Copies the base file, then its companions of the same stem, then the users' files, and stops at
// the first failure with the reason in AMessage. Files already copied are not removed, so a false
// answer may leave a partial copy. Standard exceptions are turned into a message and do not leave
// this function.
bool CopierFichierBaseEtCompagnons(const UString& ASource, const UString& ACible,
                                   UString& AMessage) {
  AMessage.clear();
  try {
    if (!TNetBaseFichiers::CopierFichier(ASource, ACible)) {
      AMessage = Format(RS_AuxCopieFichierImpossible, {ASource, ACible});
      return false;
    }
    for (const UString& c : CompagnonsMemeNomAux(ASource)) {
      // Each companion takes the target's stem and keeps its own extension: copying "ecole.kiv" to
      // "ecole_x.bak" sends "ecole.xml" to "ecole_x.xml".
      const UString LCible = SansExtensionAux(ACible) + TPath::ExtractFileExt(c);
      // When source and target differ only by extension, as "ecole.kiv" and "ecole.bak" do,
      // "ecole.xml" would be its own target. It is skipped, because copying a file onto itself
      // could fail or damage it.
      if (TPath::MemeNomFichier(LCible, c)) continue;
      if (!TNetBaseFichiers::CopierFichier(c, LCible)) {
        AMessage = Format(RS_AuxCopieFichierImpossible, {c, LCible});
        return false;
      }
    }
    return CopierFichiersUtilisateursAux(ASource, ACible, AMessage);
  } catch (const std::exception& e) {
    AMessage = MessageDe(e);
    return false;
  }
}

// --- Backup copy of an existing file.

UString TAuxCreerCopieDeSauvegardeNetBase::NomCopieDeSauvegarde(
    const UString& AFichier, const TypeVersion& AVersionProgramme) {
  TypeVersion LVersion;
  bool LConnue = false;
  if (FLecteurVersion) {
    TNetFormatterClass LClasse = nullptr;
    TypeProduitCorvalis LProduit = PCV_NONASSIGNE;
    try {
      // Only the answer 1 counts as a known version. A missing reader, another answer or an
      // exception all lead to the unknown case, so an unreadable file can still be backed up.
      LConnue = FLecteurVersion->LireVersionFichier(AFichier, LClasse, LProduit, LVersion) == 1;
    } catch (const std::exception&) {
      LConnue = false;
    }
  }
  // Three names are possible for "ecole.kiv": "ecoleVersionInconnue.bak" when the version cannot
  // be read, "ecole.bak" when it matches the program's, and "ecole" followed by the version suffix
  // and ".bak" when it differs. The name depends on nothing else, so a later backup of the same
  // file at the same version aims at the same target.
  UString r = TPath::ChangeFileExt(AFichier, KExtensionSauvegarde);
  if (!LConnue)
    InsererSuffixeNomFichier(Charger(RS_AuxVersionInconnue), r);
  else if (TypeVersion(LVersion, 3) != TypeVersion(AVersionProgramme, 3))
    InsererSuffixeNomFichier(SuffixeVersion(LVersion), r);
  return r;
}

bool TAuxCreerCopieDeSauvegardeNetBase::CreerCopieDeSauvegarde(
    const UString& AFichier, const TypeVersion& AVersionProgramme) {
  UString LCible, LMessage;
  bool r = false;
  try {
    // Naming the target is inside the try because it may raise too; LCible is then still empty in
    // the journal entry.
    LCible = NomCopieDeSauvegarde(AFichier, AVersionProgramme);
    r = CopierFichierBaseEtCompagnons(AFichier, LCible, LMessage);
  } catch (const std::exception& e) {
    LMessage = MessageDe(e);
  }
  // Not an error: the overwrite goes on, the old file staying until it is replaced.
  if (!r) JournaliserCopieEchoueeAux(AFichier, LCible, LMessage);
  return r;
}

// --- Common ground of the writing auxiliaries.

TAuxEnregistrementFichier::TAuxEnregistrementFichier(IPtr<IIHMGestionFichier> AIHM,
                                                     IPtr<IInformationApplication> AInformation,
                                                     IPtr<IJournauxEvenements> AJournaux,
                                                     IPtr<IGestionUtilisateurConnecte> AUtilisateur)
    : TObjetInterfacable(true),
      FIHM(std::move(AIHM)),
      FInformation(std::move(AInformation)),
      FJournaux(std::move(AJournaux)),
      FUtilisateur(std::move(AUtilisateur)) {}

// Without a connected-user service the default identification is passed on, so the writes below do
// not depend on that service.
TypeIdentificationUtilisateur TAuxEnregistrementFichier::Utilisateur() const {
  TypeIdentificationUtilisateur r;
  if (FUtilisateur) {
    r.Genre = FUtilisateur->GetGenreUtilisateurConnecte();
    r.Numero = FUtilisateur->GetNumeroUtilisateurConnecte();
  }
  return r;
}

// The application's version comes first, then the one the base carries; with neither, the answer
// is an empty version. The backup names and version comparisons rest on this value.
TypeVersion TAuxEnregistrementFichier::VersionProgramme(TNetBase* ABase) const {
  if (FInformation) {
    TypeVersion v = FInformation->GetVersion();
    if (!v.EstVide()) return v;
  }
  return ABase ? ABase->GetVersionProgramme() : TypeVersion();
}

void TAuxEnregistrementFichier::Journaliser(const UString& ACategorie, const UString& ATitre,
                                            int32_t ANiveau, const UString& ATexte) {
  if (FJournaux) FJournaux->AjouterEvenement(ACategorie, ATitre, ANiveau, ATexte, {});
}

void TAuxEnregistrementFichier::Signaler(const UString& AMessage, const UString& ATitre) {
  // Without an interface object the message is shown nowhere; the caller's false answer is then
  // the only sign of the failure.
  if (FIHM) FIHM->AfficherErreur(AMessage, ATitre);
}

// Must run before the write, while the old file is still on disk. It answers nothing: a failure is
// journaled and the save goes on. A base that has no path, or whose file does not exist yet, has
// nothing to keep.
void TAuxEnregistrementFichier::CopieDeSecoursAvantEcriture(TNetBase* ABase) {
  const UString LChemin = ABase->GetChemin();
  if (LChemin.empty() || !TFile::Exists(LChemin)) return;
  const TypeVersion LFichier(ABase->GetVersionFichier(), 3);
  UString LCible = TPath::ChangeFileExt(LChemin, KExtensionSauvegarde);
  UString LMessage;
  bool r = true;
  try {
    // Two regimes. A file older than the program gets a copy named after its version, with
    // companions and folder, made once. A file of the same or a newer version goes to the plain
    // ".bak" name, reused at each save.
    if (LFichier < TypeVersion(VersionProgramme(ABase), 3)) {
      InsererSuffixeNomFichier(SuffixeVersion(LFichier), LCible);
      // The base keeps its file's version after a save: once made, the copy
      // of the older file is never replaced by a later one.
      if (TFile::Exists(LCible)) return;
      IPtr<IErreur> e;
      // Goes through the base rather than through a plain file copy, since the base is in use at
      // this point; its failure comes back in e.
      ABase->CopierFichierBase(LCible, e);
      if (e) {
        r = false;
        LMessage = e->GetMessage();
      } else {
        // No test for a companion being its own target is needed here: LCible carries the version
        // suffix, so its stem differs from that of LChemin.
        for (const UString& c : CompagnonsMemeNomAux(LChemin)) {
          const UString LCompagnon = SansExtensionAux(LCible) + TPath::ExtractFileExt(c);
          if (!TNetBaseFichiers::CopierFichier(c, LCompagnon)) {
            r = false;
            LMessage = Format(RS_AuxCopieFichierImpossible, {c, LCompagnon});
            break;
          }
        }
        const UString LDossier = SansExtensionAux(LChemin);
        // The folder is named after the base's stem, "/d/ecole" for "/d/ecole.kiv". A base without
        // one is not a failure, and zero is the answer of CopyDirectory that means success.
        if (r && TDirectory::Exists(LDossier) &&
            TDirectory::CopyDirectory(LDossier, SansExtensionAux(LCible)) != 0) {
          r = false;
          LMessage = Format(RS_AuxCopieFichierImpossible, {LDossier, SansExtensionAux(LCible)});
        }
      }
    } else {
      // No existence test here, unlike above: this copy is meant to follow the latest file.
      // Companions are not copied, because "ecole.bak" has the same stem as "ecole.kiv" and
      // already shares them.
      IPtr<IErreur> e;
      ABase->CopierFichierBase(LCible, e);
      if (e) {
        r = false;
        LMessage = e->GetMessage();
      }
    }
  } catch (const std::exception& e) {
    r = false;
    LMessage = MessageDe(e);
  }
  if (!r) JournaliserCopieEchoueeAux(LChemin, LCible, LMessage);
}

// --- Copy.

TAuxCreerCopieBase::TAuxCreerCopieBase(IPtr<IIHMGestionFichier> AIHM,
                                       IPtr<IGestionUtilisateurConnecte> AUtilisateur,
                                       IPtr<IInformationApplication> AInformation,
                                       IPtr<ICreerCopieDeSauvegardeNetBase> ASauvegarde,
                                       bool AAvecParametresUtilisateurs)
    : TAuxEnregistrementFichier(std::move(AIHM), std::move(AInformation), nullptr,
                                std::move(AUtilisateur)),
      FSauvegarde(std::move(ASauvegarde)),
      FAvecParametresUtilisateurs(AAvecParametresUtilisateurs) {}

// Asks for the target, then leaves the writing to CopierVers. ARepertoire is the folder proposed
// on entry and is replaced by the chosen file's folder only after a successful copy. Giving up the
// dialogue answers false without an error message, whereas a failed copy is shown.
bool TAuxCreerCopieBase::CreerUneCopie(TNetBase* ABase, UString& ARepertoire) {
  // A base at "/d/ecole.bak" is proposed as "Copie_ecole.kiv": the prefix is added to the name
  // without its folder, then the extension is forced to that of a base.
  UString LNom = TPath::ChangeFileExt(
      Format(RS_AuxCopieDe, {TPath::ExtractFileName(ABase->GetChemin())}), KExtensionBase);
  if (!FIHM || !FIHM->ChoisirFichierEnregistrement(LNom, UString(KExtensionBase), {},
                                                   Charger(RS_AuxCreerCopie), ARepertoire))
    return false;
  // A dialogue that chose no file chose nothing.
  if (Rogner(LNom).empty()) return false;
  UString LMessage;
  if (CopierVers(ABase, LNom, LMessage)) {
    ARepertoire = TPath::ExtractFilePath(LNom);
    return true;
  }
  Signaler(LMessage, Charger(RS_AuxCopieImpossible));
  return false;
}

bool TAuxCreerCopieBase::CopierVers(TNetBase* ABase, const UString& ANomFichier,
                                    UString& AMessage) {
  AMessage.clear();
  try {
    // The answer of the backup is ignored on purpose of continuity: a failure is journaled by the
    // backup helper itself, and the copy is still attempted.
    if (FSauvegarde && TFile::Exists(ANomFichier))
      FSauvegarde->CreerCopieDeSauvegarde(ANomFichier, VersionProgramme(ABase));
    IPtr<IErreur> e;
    // Writes from the loaded base, not from its file. The copy succeeded only if e is still nil
    // afterwards; otherwise its message goes to the caller, which decides whether to show it.
    ABase->EcrireCopie(ANomFichier, e, false, FAvecParametresUtilisateurs);
    if (!e) return true;
    AMessage = e->GetMessage();
  } catch (const std::exception& e) {
    AMessage = MessageDe(e);
  }
  return false;
}

// --- Save under another name.

TAuxEnregistrerSousServeur::TAuxEnregistrerSousServeur(
    IPtr<IIHMGestionFichier> AIHM, IPtr<ICreerCopieDeSauvegardeNetBase> ASauvegarde,
    IPtr<ICreerCopieBase> ACopie, IPtr<IInformationApplication> AInformation,
    IPtr<IJournauxEvenements> AJournaux, IPtr<IGestionUtilisateurConnecte> AUtilisateur)
    : TAuxEnregistrementFichier(std::move(AIHM), std::move(AInformation), std::move(AJournaux),
                                std::move(AUtilisateur)),
      FSauvegarde(std::move(ASauvegarde)),
      FCopie(std::move(ACopie)) {}

bool TAuxEnregistrerSousServeur::EnregistrerSous(TNetBase* ABase, const UString& ATitre,
                                                 bool AForcer, const UString& ANomFichier,
                                                 IProgression* AProgression,
                                                 const UString& ARepertoire) {
  UString LCible = ANomFichier;
  // The dialogue is needed when no name was given, or when the name exists and AForcer is false. A
  // new name, or an existing one with AForcer, goes straight to the write. Without an interface
  // object to ask, the save is refused.
  if (LCible.empty() || (!AForcer && TFile::Exists(LCible))) {
    if (LCible.empty()) LCible = TPath::ChangeFileExt(ABase->GetChemin(), KExtensionBase);
    const UString LTitre = ATitre.empty() ? Charger(RS_AuxEnregistrerBaseSous) : ATitre;
    if (!FIHM || !FIHM->ChoisirFichierEnregistrement(LCible, UString(KExtensionBase), {}, LTitre,
                                                     ARepertoire))
      return false;
    // A dialogue that chose no file chose nothing.
    if (Rogner(LCible).empty()) return false;
  }
  try {
    if (TFile::Exists(LCible)) {
      // Both paths are expanded first, so a relative and an absolute form of the same file match.
      // Saving over the base's own file takes the copy made through the loaded base; another
      // existing file is backed up from disk by FSauvegarde.
      if (TPath::MemeNomFichier(TPath::Expand(LCible), TPath::Expand(ABase->GetChemin())))
        CopieDeSecoursAvantEcriture(ABase);
      else if (FSauvegarde)
        FSauvegarde->CreerCopieDeSauvegarde(LCible, VersionProgramme(ABase));
    }
    IPtr<IErreur> LErreurAnnexes;
    ABase->EnregistrerSous(LCible, {}, LErreurAnnexes, nullptr, true, Utilisateur(), AProgression);
    return true;
  } catch (const EExceptionAbandonUtilisateur&) {
    // Giving up is the user's choice, so it is answered as false without an error message. This
    // handler and the next must stay ahead of the general ones, which would report these
    // exceptions as write errors.
    return false;
  } catch (const EExceptionGestionFichierADistance&) {
    // Left to the caller, which needs the exception's type and not just a false answer.
    throw;
  } catch (const EResultat& e) {
    Signaler(MessageEchecBaseAux(e), Charger(RS_AuxEcritureFichierEnErreur));
  } catch (const std::exception& e) {
    Signaler(MessageDe(e), Charger(RS_AuxEcritureFichierEnErreur));
  }
  return false;
}

// --- Save.

TAuxEnregistrerBaseServeur::TAuxEnregistrerBaseServeur(
    IPtr<IIHMGestionFichier> AIHM, bool ACopieAvantEcriture, IPtr<ICreerCopieBase> ACopie,
    IPtr<IEnregistrerSous> AEnregistrerSous, IPtr<IInformationApplication> AInformation,
    IPtr<IJournauxEvenements> AJournaux, IPtr<IGestionUtilisateurConnecte> AUtilisateur)
    : TAuxEnregistrementFichier(std::move(AIHM), std::move(AInformation), std::move(AJournaux),
                                std::move(AUtilisateur)),
      FCopieAvantEcriture(ACopieAvantEcriture),
      FCopie(std::move(ACopie)),
      FEnregistrerSous(std::move(AEnregistrerSous)) {}

bool TAuxEnregistrerBaseServeur::Enregistrer(TNetBase* ABase, IProgression* AProgression) {
  UString LMessage;
  try {
    UString LDisque;
    // Tested before the backup and the write, so that a disk that is not ready stops the save
    // before either begins. LDisque brings back the text for the error.
    if (!TDisqueInfos::LeDisqueEstPret(ABase->GetChemin(), &LDisque, false))
      throw EExceptionEcritureDisqueNonPret(Nouveau<TErreur>(LDisque));
    // The option decides whether the old file is kept. The copy has to precede EnregistrerBase,
    // which replaces that file.
    if (FCopieAvantEcriture) CopieDeSecoursAvantEcriture(ABase);
    IPtr<IErreur> e;
    ABase->EnregistrerBase(Utilisateur(), e, 1, AProgression);
    return true;
  } catch (const EExceptionControlePreEcriture& e) {
    // A refusal by the checks made before writing is shown but not journaled as a write failure,
    // hence the direct return past the common report below.
    Signaler(MessageEchecBaseAux(e), Charger(RS_AuxEcritureFichierEnErreur));
    return false;
  } catch (const EExceptionEcritureFichier& e) {
    // The handlers go from the most specific to the most general. This one prefers the message
    // held in the result, which the Exception handler below would not look for. They fill LMessage
    // and fall through to the single report at the end.
    LMessage = MessageEchecBaseAux(e);
    Journaliser(u"Sauvegarde", Charger(RS_AuxExceptionEcriture), 1,
                UString(e.NomClasse()) + u" - " + LMessage);
  } catch (const Exception& e) {
    LMessage = e.Message();
    Journaliser(u"Sauvegarde", Charger(RS_AuxExceptionEcriture), 1,
                UString(e.NomClasse()) + u" - " + LMessage);
  } catch (const std::exception& e) {
    LMessage = MessageDe(e);
    Journaliser(u"Sauvegarde", Charger(RS_AuxExceptionEcriture), 1, u"Exception - " + LMessage);
  }
  Signaler(LMessage, Charger(RS_AuxEcritureFichierEnErreur));
  return false;
}

// --- Close.

TAuxGestionFermetureBaseServeur::TAuxGestionFermetureBaseServeur(
    IPtr<IIHMGestionFichier> AIHM, bool AEnregistrerAvantFermeture,
    IPtr<IInformationApplication> AInformation, IPtr<IGestionUtilisateurConnecte> AUtilisateur,
    IPtr<IEnregistrerBase> AEnregistrer)
    : TAuxEnregistrementFichier(std::move(AIHM), std::move(AInformation), nullptr,
                                std::move(AUtilisateur)),
      FEnregistrerAvantFermeture(AEnregistrerAvantFermeture),
      FEnregistrer(std::move(AEnregistrer)) {}

bool TAuxGestionFermetureBaseServeur::GestionConfirmationFermeture(TNetBase* ABase, bool) {
  // True means that the closing may go on. It is answered at once when saving is switched off, no
  // save helper is set or the base has not changed; otherwise the answer is that of the save.
  if (!FEnregistrerAvantFermeture || !FEnregistrer || !ABase->EstModifiee()) return true;
  // The progress display is optional: without an interface object p is nil, and each use of it is
  // tested.
  IPtr<IProgression> p = FIHM ? FIHM->DebuterProgression({}, 16) : nullptr;
  if (p) p->Afficher();
  bool r = false;
  try {
    r = FEnregistrer->Enregistrer(ABase, p.get());
  } catch (...) {
    // The display is hidden before the exception goes on, or it would stay visible after the
    // operation ended.
    if (p) p->Masquer();
    throw;
  }
  if (p) p->Masquer();
  return r;
}

bool TAuxGestionFermetureBaseServeur::FermerBase(TNetBase* ABase,
                                                 bool AEcrireParametresUtilisateurSiNecessaire) {
  IPtr<IProgression> p = FIHM ? FIHM->DebuterProgression({}, 0) : nullptr;
  if (p) p->Afficher();
  std::exception_ptr LEchecEnregistrement;
  if (FEnregistrerAvantFermeture && FEnregistrer) {
    try {
      // Unlike the confirmation above, this saves without asking whether the base has changed. A
      // false answer does not stop the closing, since the save helper has already shown its error;
      // an exception is kept for later.
      FEnregistrer->Enregistrer(ABase, p.get());
    } catch (...) {
      // The base is closed all the same: a failed full write leaves the
      // previous file and the commands appended since.
      LEchecEnregistrement = std::current_exception();
    }
  }
  try {
    ABase->FermerEtSauverParametres(AEcrireParametresUtilisateurSiNecessaire, Utilisateur(),
                                    p.get());
  } catch (...) {
    if (p) p->Masquer();
    throw;
  }
  if (p) p->Masquer();
  // Rethrown only once the base is closed and the display hidden, so the caller learns of the
  // failed save without finding the base still open. If the closing itself raises, that exception
  // is the one that leaves.
  if (LEchecEnregistrement) std::rethrow_exception(LEchecEnregistrement);
  return true;
}

// --- Read.

TAuxLireBaseServeur::TAuxLireBaseServeur(IPtr<IIHMGestionFichier> AIHM, bool AVersionsComparees,
                                         IPtr<IInformationApplication> AInformation,
                                         IPtr<IEnregistrerSous> AEnregistrerSous,
                                         IPtr<IGestionUtilisateurConnecte> AUtilisateur)
    : TAuxEnregistrementFichier(std::move(AIHM), std::move(AInformation), nullptr,
                                std::move(AUtilisateur)),
      FVersionsComparees(AVersionsComparees),
      FEnregistrerSous(std::move(AEnregistrerSous)) {}

bool TAuxLireBaseServeur::LireBase(TNetBase* ABase, const UString& ANomFichier,
                                   TypeOptionsLireBase AOptions,
                                   const UString& ANomFichierEnregistrerSous,
                                   IProgression* AProgression) {
  try {
    // The state has to be set before the read, as it asks for the conversion that the read carries
    // out.
    if (AOptions.Contient(OLB_MiseEtatConversionForcee))
      ABase->AjouterEtat(EtatsNetBase::ForcerConversion);
    IPtr<IErreur> e;
    ABase->LireBaseDepuisFichiers(ANomFichier, {}, e, nullptr, nullptr, Utilisateur(),
                                  AProgression);
    // The base's version follows the program once read: the file's tells
    // which program wrote it.
    const bool LAutreVersion = FVersionsComparees && TypeVersion(VersionProgramme(ABase), 2) !=
                                                         TypeVersion(ABase->GetVersionFichier(), 2);
    // A save under a name is wanted in any of three cases: the caller gave one, the file comes
    // from another program version, or its extension is not ".kiv". Reading "ecole.bak" thus leads
    // to it even at the same version, so that a backup does not become the working file.
    const bool LNouveauNom =
        !ANomFichierEnregistrerSous.empty() || LAutreVersion ||
        !TPath::MemeNomFichier(TPath::ExtractFileExt(ANomFichier), KExtensionBase);
    if (LNouveauNom && !AOptions.Contient(OLB_NePasEnregistrerSous)) {
      // With this option and no name, the need for one is raised to the caller instead of opening
      // a dialogue. The base has already been read at this point.
      if (ANomFichierEnregistrerSous.empty() &&
          AOptions.Contient(OLB_ExceptionSurDemandeEnregistrerSous))
        throw EExceptionGFADDemandeEnregistrerSous(UString(),
                                                   Charger(RS_AuxEnregistrerNouveauFormat));
      // A conversion that could not be saved counts as an abandoned read. The source file's folder
      // is passed as the one to propose in the dialogue.
      if (!FEnregistrerSous ||
          !FEnregistrerSous->EnregistrerSous(ABase, Charger(RS_AuxEnregistrerNouveauFormat),
                                             AOptions.Contient(OLB_ForcerEnregistrerSousForce),
                                             ANomFichierEnregistrerSous, AProgression,
                                             TPath::ExtractFilePath(ANomFichier)))
        throw EExceptionAbandonLecture(ErreurInconnue, nullptr);
    }
    return true;
  } catch (const EExceptionGestionFichierADistance&) {
    // A request for a new name, or an error the save already reported.
    throw;
  } catch (const EExceptionAbandonPourRecuperationBackup&) {
    // Passed on unchanged so that the caller can handle the recovery; the general handlers below
    // would reduce it to a message and a false answer.
    throw;
  } catch (const EExceptionAbandonLecture& e) {
    // The exception's own text and title come first, then its result's message. With neither,
    // nothing is shown, which keeps an abandonment without a reason silent.
    if (!e.Message().empty())
      Signaler(e.Message(), e.Titre());
    else if (e.GetResultat())
      Signaler(MessageEchecBaseAux(e), Charger(RS_AuxLectureImpossible));
  } catch (const EResultat& e) {
    Signaler(MessageEchecBaseAux(e), Charger(RS_AuxLectureImpossible));
  } catch (const std::exception& e) {
    Signaler(MessageDe(e), Charger(RS_AuxLectureImpossible));
  }
  return false;
}

// --- Create.

TAuxCreerBaseServeur::TAuxCreerBaseServeur(IPtr<IIHMGestionFichier> AIHM,
                                           IPtr<IInformationApplication> AInformation,
                                           IPtr<IGestionUtilisateurConnecte> AUtilisateur,
                                           IPtr<ICreerCopieDeSauvegardeNetBase> ASauvegarde)
    : TAuxEnregistrementFichier(std::move(AIHM), std::move(AInformation), nullptr,
                                std::move(AUtilisateur)),
      FSauvegarde(std::move(ASauvegarde)) {}

bool TAuxCreerBaseServeur::CreerBase(TNetBase* ABase, IParametrageCreationBase* AParametrage,
                                     IProgression* AProgression,
                                     const UString& ANomFichierOuRepertoire) {
  UString LCible = ANomFichierOuRepertoire;
  // A path ending in a separator has no file name, and an existing directory is no target either.
  // In both cases the path is only the folder proposed in the dialogue, and the chosen name
  // replaces it.
  if (TPath::ExtractFileName(LCible).empty() || TDirectory::Exists(LCible)) {
    UString LNom;
    if (!FIHM ||
        !FIHM->ChoisirFichierEnregistrement(LNom, UString(KExtensionBase), {},
                                            Charger(RS_AuxCreerBase), ANomFichierOuRepertoire))
      return false;
    // A dialogue may answer true and still leave the name blank; nothing is created then.
    if (Rogner(LNom).empty()) return false;
    LCible = LNom;
  }
  try {
    // An existing file is backed up before the new base takes its name. A failed backup does not
    // prevent the creation.
    if (FSauvegarde && TFile::Exists(LCible))
      FSauvegarde->CreerCopieDeSauvegarde(LCible, VersionProgramme(ABase));
    // Held here for the whole call, because CreerNouvelleBase receives only a raw pointer to it.
    auto LInitialiseur = Nouveau<TInitialiseurParametrageCreation>(AParametrage);
    IPtr<IErreur> e;
    ABase->CreerNouvelleBase(LCible, {}, e, Utilisateur(), AProgression, LInitialiseur.get());
    // Success is judged by the loaded state and not by e, so an error reported beside a base that
    // did load does not turn the creation into a failure. When the base is not loaded, e supplies
    // the message if it is set, else a general text does.
    if (ABase->EstChargee()) return true;
    Signaler(e ? e->GetMessage() : Charger(RS_AuxCreationImpossible),
             Charger(RS_AuxCreationImpossible));
  } catch (const EExceptionGestionFichierADistance&) {
    // Placed before the general handlers so that the remote caller receives the exception itself
    // instead of an error display.
    throw;
  } catch (const EResultat& e) {
    Signaler(MessageEchecBaseAux(e), Charger(RS_AuxCreationImpossible));
  } catch (const std::exception& e) {
    Signaler(MessageDe(e), Charger(RS_AuxCreationImpossible));
  }
  return false;
}

// --- The server's instanciator.

TInstanciateurGestionNetBaseAfficheeServeur::TInstanciateurGestionNetBaseAfficheeServeur(
    IPtr<IIHMGestionFichier> AIHM, uint8_t AOptions, IPtr<IListeNetBasesEtendue> AListeNetBases,
    IPtr<IInformationApplication> AInformationApplication,
    IPtr<IGestionUtilisateurConnecte> AUtilisateur, IPtr<IJournauxEvenements> AJournaux)
    : TInstanciateurGestionNetBaseAffichee(std::move(AIHM), AOptions, std::move(AListeNetBases),
                                           std::move(AInformationApplication)),
      FUtilisateur(std::move(AUtilisateur)),
      FJournaux(std::move(AJournaux)) {}

void TInstanciateurGestionNetBaseAfficheeServeur::InstallerAuxiliaires(
    IIHMGestionFichier* AIHM, IListeNetBasesEtendue* AListe,
    TGestionnaireNetBaseAffichee& AGestionnaire) {
  IPtr<IIHMGestionFichier> d(AIHM);
  IPtr<IInformationApplication> LInformation(GetInformationApplication());
  // Services given to the constructor take precedence; the registered ones are looked up only at
  // installation, when none was given.
  IPtr<IGestionUtilisateurConnecte> LUtilisateur =
      FUtilisateur ? FUtilisateur : GetGestionUtilisateurConnecte();
  IPtr<IJournauxEvenements> LJournaux = FJournaux ? FJournaux : GetJournauxEvenements();
  // Stays nil when there is no list or its instanciator lacks this interface. Backups are still
  // made then, but with the unknown-version name, since the version of the file cannot be read.
  IPtr<IListeNetFormatterClass> LLecteurVersion;
  if (AListe)
    if (IPtr<IPersonnalisationNetBase> p =
            Supports<IPersonnalisationNetBase>(AListe->GetInstanciateur()))
      p->GetListeNetFormatterClass(LLecteurVersion);

  // The order follows the dependencies: the backup helper comes first, then the copy, the save
  // under a name, the save, and the helpers that use them. Moving one up would hand a helper to
  // another before it exists.
  auto b = Nouveau<TAuxCreerCopieDeSauvegardeNetBase>(LLecteurVersion);
  // No user service is passed here, and false excludes the users' parameters from the copies that
  // CopierVers writes.
  auto c = Nouveau<TAuxCreerCopieBase>(d, nullptr, LInformation, b, false);
  auto s = Nouveau<TAuxEnregistrerSousServeur>(d, b, c, LInformation, LJournaux, LUtilisateur);
  // True asks for the safety copy before each save, so the previous file is kept in the ordinary
  // save as well as in the save that closing triggers.
  auto e =
      Nouveau<TAuxEnregistrerBaseServeur>(d, true, c, s, LInformation, LJournaux, LUtilisateur);
  // True makes the closing save the base through e; with false, FermerBase would close without a
  // full write.
  auto f = Nouveau<TAuxGestionFermetureBaseServeur>(d, true, LInformation, LUtilisateur, e);
  // True enables the version comparison in LireBase, by which a file from another program version
  // leads to a save under a new name unless the options exclude it.
  auto r = Nouveau<TAuxLireBaseServeur>(d, true, LInformation, s, LUtilisateur);
  auto n = Nouveau<TAuxCreerBaseServeur>(d, LInformation, LUtilisateur, b);
  // The manager's members take over the helpers here, replacing whatever they held; the helpers
  // reach one another through the pointers given above, not through the manager.
  AGestionnaire.AuxEnregistrerBase = e;
  AGestionnaire.AuxEnregistrerSous = s;
  AGestionnaire.AuxCreerCopieBase = c;
  AGestionnaire.AuxGestionFermetureBase = f;
  AGestionnaire.AuxLireBase = r;
  AGestionnaire.AuxCreerBase = n;
}

}  // namespace tessaron
