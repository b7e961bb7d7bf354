// The external-files services: rows and files kept together, rollback
// copies, the cleaning of obsolete files and the checked read.
#include "school/base/ServiceFichierExterne.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/FichierReseau.h"
#include "database/I_TransactionBase.h"
#include "database/InterfacesNetBase.h"
#include "database/NetResultat.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace {

using R = TResultatFichierExterne;

constexpr char16_t KNomTropLong[] = u"Le nom de fichier est trop long. Veuillez le renommer.";
// %s receives the path relative to the genre's root, as NettoyerDossier built it.
constexpr char16_t KCasseDifferente[] =
    u"Fichier externe conservé : son nom ne diffère de celui d'un enregistrement que par la casse "
    u"(%s)";
// Folders and files are created for the owner alone: no group or other access.
constexpr mode_t KModeDossier = 0700;
constexpr mode_t KModeFichier = 0600;
// Appended to the whole target name, so "a/note.pdf" is first written as "a/note.pdf.~tmp".
// Staying in the same folder keeps the final rename inside one file system.
constexpr char KSuffixeTemporaire[] = ".~tmp";

// Stored names may use either separator; "docs\a.pdf" becomes "docs/a.pdf". The path, length and
// cleaning code all go through here, so that they agree on what a name designates.
UString ObliquesFichierExterne(UString ANom) {
  std::replace(ANom.begin(), ANom.end(), u'\\', u'/');
  return ANom;
}

[[noreturn]] void LeverArticleInexistant() {
  throw EResultat(Nouveau<TResultatBaseArticleInexistant>());
}

// Only a regular file counts: the state is that of the entry itself, so a symbolic link gives
// false even when it leads to a file.
bool EstFichier(const std::string& AChemin) {
  struct stat e {};
  return SystemeFichiers().EtatLien(AChemin, &e) == 0 && S_ISREG(e.st_mode);
}

// Unlike EstFichier, accepts an entry of whatever kind: a folder or a link also makes a name
// taken.
bool Existe(const std::string& AChemin) {
  struct stat e {};
  return SystemeFichiers().EtatLien(AChemin, &e) == 0;
}

// "/a/b.pdf" gives "/a"; "/a" and "a" both give the empty string, which CreerDossiers takes as
// nothing to create and so ends its recursion.
std::string DossierParent(const std::string& AChemin) {
  const size_t p = AChemin.find_last_of('/');
  return p == std::string::npos || p == 0 ? std::string() : AChemin.substr(0, p);
}

// The folder and its missing parents (mode 0700); false when it cannot be
// made or something that is no folder is in the way.
bool CreerDossiers(const std::string& ADossier) {
  // For "/a/b/c" with only "/a" present, the calls go up to "/a", find a folder, then create
  // "/a/b" and "/a/b/c" on the way back.
  if (ADossier.empty()) return true;
  struct stat e {};
  if (SystemeFichiers().EtatChemin(ADossier, &e) == 0) return S_ISDIR(e.st_mode);
  if (!CreerDossiers(DossierParent(ADossier))) return false;
  // EEXIST counts as success because another process may have created the folder since the test
  // above. errno must be read right after the call, before anything can change it.
  return SystemeFichiers().CreerDossier(ADossier, KModeDossier) == 0 || errno == EEXIST;
}

void CreerDossierDuFichier(const std::string& AChemin) {
  const std::string LDossier = DossierParent(AChemin);
  if (!CreerDossiers(LDossier)) R::Lever(R::CodeCreationRepertoires, DepuisUtf8(LDossier));
}

// AChemin replaced whole by AOctets: a temporary file beside it, written,
// synced, renamed over it, the folder synced. Kind 3 when another open of
// the system holds the file, kind 5 when writing fails; the old content
// stays in both cases.
void EcrireFichierEntier(const std::string& AChemin, const std::vector<uint8_t>& AOctets) {
  const UString LCible = DepuisUtf8(AChemin);
  // Tested before the temporary file exists, so a refusal here leaves nothing to clean up.
  if (TFichierReseau::EstOuvertAilleurs(LCible)) R::Lever(R::CodeFichierUtilise, LCible);
  const UString LTemporaire = LCible + DepuisUtf8(KSuffixeTemporaire);
  try {
    IPtr<TFichierReseau> f =
        TFichierReseau::CreerTemporaire(LTemporaire, GOF_LectureEcritureExclusive, {});
    TStream* s = f->GetFlux();
    // Empty content skips the write and yields an empty file. A short write is treated as a
    // failure, or a truncated file would replace the complete one.
    if (!AOctets.empty() &&
        s->Write(AOctets.data(), int64_t(AOctets.size())) != int64_t(AOctets.size()))
      throw EWriteError(u"Erreur d'écriture du flux");
    f->RemplacerFichier(LCible, nullptr, KModeFichier);
  } catch (const EResultat&) {
    // A result already raised keeps its own code; the handler below would turn it into
    // CodeCopieFlux.
    throw;
  } catch (const Exception& e) {
    SystemeFichiers().Supprimer(TPath::VersNatif(LTemporaire));
    // Tested again because the file may have been opened elsewhere during the write; the caller
    // then learns that it is in use rather than getting a general copy failure.
    if (TFichierReseau::EstOuvertAilleurs(LCible)) R::Lever(R::CodeFichierUtilise, LCible);
    R::Lever(R::CodeCopieFlux, e.Message());
  }
}

// A row number from a rollback copy's name: decimal digits only, within 32
// bits; false for any other name.
bool NumeroDeCopie(const std::string& ANom, uint32_t& ANumero) {
  // Ten digits are enough for 4294967295, the largest accepted number, and cannot overflow the
  // 64-bit sum; "4294967296" passes this test and is refused after the loop. ANumero is written
  // only on success.
  if (ANom.empty() || ANom.size() > 10) return false;
  uint64_t n = 0;
  for (char c : ANom) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + uint64_t(c - '0');
  }
  if (n > UINT32_MAX) return false;
  ANumero = uint32_t(n);
  return true;
}

// Opens the folder first and lists it through that descriptor. O_NOFOLLOW makes the call fail when
// ADossier is itself a symbolic link, so callers leave such a folder alone. False means that
// AEntrees must not be used.
bool ListerEntrees(const std::string& ADossier, std::vector<TEntreeDossier>& AEntrees) {
  TDescripteurFichier d(
      SystemeFichiers().Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return d.Valide() && SystemeFichiers().ListerDossier(d.Get(), AEntrees) == 0;
}

// Both values come from the stream in memory, not from the disk. Empty content gives size 0 and
// still a checksum, unlike GestionFichierPhysiqueAbsent, which clears it.
void CalculerTailleEtEmpreinte(const TFluxSerialisable& AFlux, int64_t& ATaille,
                               UString& AEmpreinte) {
  ATaille = int64_t(AFlux.Octets().size());
  AEmpreinte = OctetsEnHexa16(CalculerMD5Octets(AFlux.Octets()));
}

// Turns a null stream into a CodeCopieFlux result. Callers use it before they touch a row or a
// file, so a missing stream changes nothing.
const TFluxSerialisable& FluxRequis(const TFluxSerialisable* AFlux) {
  if (!AFlux) R::Lever(R::CodeCopieFlux);
  return *AFlux;
}

// The key of the record within its transaction. The constructor and Chercher must use the same
// one, otherwise De would attach a record that it could not find again.
constexpr char16_t KNomJournalFichiers[] = u"TInfosRollbackFichiersExternes";
constexpr char KSuffixeAnnulation[] = ".~annul";

// A free name beside AChemin for the content a transaction keeps aside.
std::string NomDeCote(const std::string& AChemin) {
  for (int n = 1;; ++n) {
    const std::string LNom = AChemin + KSuffixeAnnulation + std::to_string(n);
    if (!Existe(LNom)) return LNom;
  }
}

}  // namespace

// The file operations of one transaction level, undone last first when it
// rolls back; when it commits they go to the enclosing level, or, at the
// outermost, the contents kept aside are deleted. Attached to the level at
// its first file operation.
class TInfosRollbackFichiersExternes : public TInfosTransactionSupplementaire {
 public:
  // The genre decides what Autre means, what Defaire does and whether Commit has a file to delete;
  // a new value has to be handled in both.
  enum class TGenre { Cree, Remplace, Renomme, Supprime };
  struct TOperation {
    TGenre Genre;
    std::string Chemin;
    // The content before (Remplace, Supprime) or the former name (Renomme).
    std::string Autre;
  };

  explicit TInfosRollbackFichiersExternes(ITransactionBase* AParente)
      : TInfosTransactionSupplementaire(KNomJournalFichiers), FParente(AParente) {}

  // The record of ATransaction, attached when it has none; none when the
  // transaction keeps no records.
  static TInfosRollbackFichiersExternes* De(ITransactionBase& ATransaction) {
    // Searched again after the attachment because the transaction has taken ownership of the
    // record; the second search also gives null if it did not keep it.
    if (auto* i = Chercher(ATransaction)) return i;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
    LInfos.push_back(
        std::make_unique<TInfosRollbackFichiersExternes>(ATransaction.TransactionParente().get()));
    ATransaction.AjouterInfosSupplementaires(std::move(LInfos));
    return Chercher(ATransaction);
  }

  // Null when the transaction has no record under this name, or has one of another type.
  static TInfosRollbackFichiersExternes* Chercher(ITransactionBase& ATransaction) {
    return dynamic_cast<TInfosRollbackFichiersExternes*>(
        ATransaction.GetInfosSupplementaire(KNomJournalFichiers));
  }

  // Called after the disk operation has succeeded: a rollback must not undo a step that did not
  // take place.
  void Noter(TGenre AGenre, std::string AChemin, std::string AAutre = {}) {
    FOperations.push_back({AGenre, std::move(AChemin), std::move(AAutre)});
  }

  void Commit() override {
    // De attaches a record to the enclosing level if it has none yet, so a nested commit does not
    // lose its operations when the outer level has not touched a file.
    TInfosRollbackFichiersExternes* LParente = FParente ? De(*FParente) : nullptr;
    if (LParente) {
      std::vector<TOperation>& p = LParente->FOperations;
      // Appended after the parent's own operations to keep the order of time: a parent holding A
      // that receives B and C has A, B, C, and a later rollback undoes C, B, A.
      p.insert(p.end(), std::make_move_iterator(FOperations.begin()),
               std::make_move_iterator(FOperations.end()));
    } else {
      // Only these two genres own the file named by Autre. For Renomme it is a former name, which
      // another file may have taken since, so it must not be deleted.
      for (const TOperation& o : FOperations)
        if (o.Genre == TGenre::Remplace || o.Genre == TGenre::Supprime)
          SystemeFichiers().Supprimer(o.Autre);
    }
    FOperations.clear();
  }

  // Each step is undone on its own: one that fails does not stop the others.
  void Rollback(bool) override {
    // The reverse order matters: if a.pdf was renamed b.pdf and b.pdf then replaced, the old
    // content must return to b.pdf before b.pdf becomes a.pdf again.
    for (auto o = FOperations.rbegin(); o != FOperations.rend(); ++o) {
      try {
        Defaire(*o);
      } catch (...) {
      }
    }
    FOperations.clear();
  }

 private:
  static void Defaire(const TOperation& o) {
    switch (o.Genre) {
      case TGenre::Cree:
        TFichierReseau::SupprimerFichier(DepuisUtf8(o.Chemin));
        break;
      case TGenre::Remplace:
        // The rename puts the old content over the new one in a single step and uses up the file
        // kept aside, so there is no deletion to do afterwards.
        SystemeFichiers().Renommer(o.Autre, o.Chemin);
        break;
      case TGenre::Renomme:
        TFichierReseau::DeplacerFichier(DepuisUtf8(o.Chemin), DepuisUtf8(o.Autre));
        break;
      case TGenre::Supprime:
        // The folder may have gone since the deletion, and the move back needs it.
        CreerDossiers(DossierParent(o.Chemin));
        TFichierReseau::DeplacerFichier(DepuisUtf8(o.Autre), DepuisUtf8(o.Chemin));
        break;
    }
  }

  ITransactionBase* FParente;  // holds this level: outlives the record
  std::vector<TOperation> FOperations;
};

// --- TServiceFichierExterne.

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables* AListe,
                                               TBaseXi* ABase, TXiFichierExterne* ATable,
                                               IControleBase* AControle)
    : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable), FControle(AControle) {}

// One object answers for two interfaces, and each needs its own proxy to be reachable.
void TServiceFichierExterne::DeclarerProxies() {
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceFichierExterne::IID));
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceFichierExterneDocuments::IID));
}

// Does nothing here. Creations and ModifierFichier call it with the relative name and the stream
// before they write a row, a file or a copy, so an exception raised at this point leaves
// everything as it was.
void TServiceFichierExterne::AvantEcritureFichier(const UString&, const TFluxSerialisable*) {}

// Null without a base, a transaction handler or a current transaction; the file methods then act
// on the disk directly, with nothing to undo. The record belongs to the transaction, so the
// pointer must not be kept beyond the current operation.
TInfosRollbackFichiersExternes* TServiceFichierExterne::OperationsDeLaTransaction() {
  IBaseTrans* LTrans = Base() ? Base()->BaseTrans() : nullptr;
  IPtr<ITransactionBase> t = LTrans ? LTrans->GetTransactionCourante() : nullptr;
  return t ? TInfosRollbackFichiersExternes::De(*t) : nullptr;
}

// Has three ways: without a transaction the file is just written; a new file is noted as Cree, to
// be deleted on rollback; an existing one is noted as Remplace, with its former content kept under
// a second name.
void TServiceFichierExterne::EcrireFichier(const std::string& AChemin,
                                           const std::vector<uint8_t>& AOctets) {
  TInfosRollbackFichiersExternes* LOperations = OperationsDeLaTransaction();
  if (!LOperations) return EcrireFichierEntier(AChemin, AOctets);
  if (!EstFichier(AChemin)) {
    EcrireFichierEntier(AChemin, AOctets);
    LOperations->Noter(TInfosRollbackFichiersExternes::TGenre::Cree, AChemin);
    return;
  }
  // The former content is copied aside first: a rollback renames it back.
  std::string LAncien;
  if (!LireFichierEntier(AChemin, LAncien)) R::Lever(R::CodeCopieFlux, DepuisUtf8(AChemin));
  const std::string LDeCote = NomDeCote(AChemin);
  // A copy rather than a rename, so that AChemin keeps its old content until the new one replaces
  // it whole.
  EcrireFichierEntier(LDeCote, std::vector<uint8_t>(LAncien.begin(), LAncien.end()));
  try {
    EcrireFichierEntier(AChemin, AOctets);
  } catch (...) {
    // Nothing has been noted yet, so no commit or rollback would ever delete this copy.
    SystemeFichiers().Supprimer(LDeCote);
    throw;
  }
  LOperations->Noter(TInfosRollbackFichiersExternes::TGenre::Remplace, AChemin, LDeCote);
}

// The new name is noted as Chemin and the former one as Autre, the order Defaire relies on to move
// the file back.
bool TServiceFichierExterne::DeplacerFichier(const std::string& AAncien,
                                             const std::string& ANouveau) {
  if (!TFichierReseau::DeplacerFichier(DepuisUtf8(AAncien), DepuisUtf8(ANouveau))) return false;
  if (TInfosRollbackFichiersExternes* LOperations = OperationsDeLaTransaction())
    LOperations->Noter(TInfosRollbackFichiersExternes::TGenre::Renomme, ANouveau, AAncien);
  return true;
}

// Within a transaction the file is only renamed, for example to "x.pdf.~annul1"; the outermost
// commit deletes it. Its original name is free at once. False means that the file is still in
// place and nothing was noted.
bool TServiceFichierExterne::SupprimerFichierDisque(const std::string& AChemin) {
  TInfosRollbackFichiersExternes* LOperations = OperationsDeLaTransaction();
  if (!LOperations) return TFichierReseau::SupprimerFichier(DepuisUtf8(AChemin));
  // Kept aside until the commit: a rollback puts it back.
  const std::string LDeCote = NomDeCote(AChemin);
  if (!TFichierReseau::DeplacerFichier(DepuisUtf8(AChemin), DepuisUtf8(LDeCote))) return false;
  LOperations->Noter(TInfosRollbackFichiersExternes::TGenre::Supprime, AChemin, LDeCote);
  return true;
}

// Gives the native path of a name under its genre's root. Every method that reaches a file by its
// relative name passes through here, so a refused name stops it with CodeIndetermine.
std::string TServiceFichierExterne::CheminFichier(uint32_t AGenre, const UString& ANom) {
  const UString LRacine = FTable->GetRepertoireRacineGenre(AGenre);
  try {
    // A genre without a root takes the same way out as a refused name: the exception is caught
    // just below. No return follows the handler, so Lever must not come back.
    if (LRacine.empty()) throw ECheminRefuse(ANom);
    return TPath::VersNatif(TPath::CheminVerifie(LRacine, ObliquesFichierExterne(ANom)));
  } catch (const ECheminRefuse&) {
    R::Lever(R::CodeIndetermine, ANom);
  }
}

// Measures the root and the relative name together, in UString characters and not in UTF-8 bytes;
// a path of exactly the maximum length is accepted.
void TServiceFichierExterne::ControlerLongueur(uint32_t AGenre, const UString& ANom) {
  const UString LComplet =
      TPath::Make(FTable->GetRepertoireRacineGenre(AGenre), ObliquesFichierExterne(ANom));
  if (LComplet.size() > KLongueurMaxCheminFichierExterne) throw Exception(KNomTropLong);
}

// Empty when the table gives no transaction folder; keeping, restoring and clearing copies then do
// nothing.
std::string TServiceFichierExterne::RepertoireRollBack() {
  UString LDossier;
  FTable->GetRepertoireTransaction(LDossier);
  return LDossier.empty() ? std::string() : TPath::VersNatif(LDossier);
}

// Reads the current content through the table. Null while GetSuiviModifications holds or when the
// file cannot be read; GarderCopie accepts null, so the calling operation goes on without a copy.
std::unique_ptr<TFluxSerialisable> TServiceFichierExterne::PrendreCopie(uint32_t ANumero) {
  if (FControle && FControle->GetSuiviModifications()) return nullptr;
  try {
    return FTable->ChargerFichier(ANumero);
  } catch (const Exception&) {
    return nullptr;
  }
}

void TServiceFichierExterne::GarderCopie(uint32_t ANumero, const TFluxSerialisable* ACopie) {
  if (!ACopie) return;
  try {
    const std::string LDossier = RepertoireRollBack();
    if (LDossier.empty() || !CreerDossiers(LDossier)) return;
    // The copy is named after the row, "42" for row 42, which is how RollBack finds the row again
    // through NumeroDeCopie.
    const std::string LCopie = LDossier + "/" + std::to_string(ANumero);
    // The oldest content since the last clean-up is the one kept.
    if (Existe(LCopie)) return;
    EcrireFichierEntier(LCopie, ACopie->Octets());
  } catch (...) {
    // A copy never makes the operation fail.
  }
}

// The path, length, stream and hook are dealt with before the transaction opens, so a refusal
// there leaves no trace. The row is then created before the file; if the write fails, Terminer is
// not reached. ANumeroCree is already set by then and counts only when the method returns
// normally.
void TServiceFichierExterne::CreerFichier(const UString& ANomFichierRelatif, uint32_t AGenre,
                                          const TFluxSerialisable*& AStream,
                                          uint32_t& ANumeroCree) {
  const std::string LChemin = CheminFichier(AGenre, ANomFichierRelatif);
  ControlerLongueur(AGenre, ANomFichierRelatif);
  const TFluxSerialisable& LFlux = FluxRequis(AStream);
  AvantEcritureFichier(ANomFichierRelatif, AStream);
  TTransactionService t(*this);
  int64_t LTaille = 0;
  UString LEmpreinte;
  CalculerTailleEtEmpreinte(LFlux, LTaille, LEmpreinte);
  CreerEnregistrement(ANomFichierRelatif, AGenre, LTaille, LEmpreinte, ANumeroCree);
  CreerDossierDuFichier(LChemin);
  EcrireFichier(LChemin, LFlux.Octets());
  t.Terminer();
}

void TServiceFichierExterne::CreerEnregistrement(const UString& ANomFichierRelatif, uint32_t AGenre,
                                                 int64_t ATaille, const UString& ACheckSum,
                                                 uint32_t& ANumeroCree) {
  // The defaults come first, since the four assignments below would otherwise be overwritten by
  // them.
  TypeFichierExterne r;
  FTable->ValeursParDefaut(r);
  r.Genre = AGenre;
  r.CheminRelatif = ANomFichierRelatif;
  r.Taille = ATaille;
  r.Checksum = ACheckSum;
  ANumeroCree = FTable->CreerArticle(r);
}

void TServiceFichierExterne::CreerEnregistrementFichier(const UString& ANomFichierRelatif,
                                                        uint32_t AGenre,
                                                        const TFluxSerialisable*& AStream,
                                                        uint32_t& ANumeroCree) {
  // Meant for a file already on the disk: without it the method returns silently, with no row and
  // ANumeroCree untouched. The size and checksum are those of AStream; the disk file is not read
  // here.
  if (!EstFichier(CheminFichier(AGenre, ANomFichierRelatif))) return;
  const TFluxSerialisable& LFlux = FluxRequis(AStream);
  AvantEcritureFichier(ANomFichierRelatif, AStream);
  TTransactionService t(*this);
  int64_t LTaille = 0;
  UString LEmpreinte;
  CalculerTailleEtEmpreinte(LFlux, LTaille, LEmpreinte);
  CreerEnregistrement(ANomFichierRelatif, AGenre, LTaille, LEmpreinte, ANumeroCree);
  t.Terminer();
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t ANumeroFichierExterne,
                                                const UString& ANomFichierRelatif,
                                                bool ARenommageFichierPhysique) {
  TypeFichierExterne r;
  if (!FTable->Lire(ANumeroFichierExterne, r)) LeverArticleInexistant();
  if (ARenommageFichierPhysique) {
    // Called only for the exception: both names are checked before the transaction opens and the
    // row changes.
    CheminFichier(r.Genre, r.CheminRelatif);
    CheminFichier(r.Genre, ANomFichierRelatif);
  }
  TTransactionService t(*this);
  std::unique_ptr<TFluxSerialisable> LCopie;
  // The content is taken while the row still bears the old name, but stored only after Terminer,
  // so a rename that fails leaves no copy behind.
  if (ARenommageFichierPhysique) LCopie = PrendreCopie(ANumeroFichierExterne);
  const UString LAncien = r.CheminRelatif;
  r.CheminRelatif = ANomFichierRelatif;
  FTable->Modifier(ANumeroFichierExterne, r);
  if (ARenommageFichierPhysique) {
    ControlerLongueur(r.Genre, ANomFichierRelatif);
    // Raising here, before Terminer, also abandons the row change made just above.
    if (!RenommerFichierPhysique(LAncien, ANomFichierRelatif, r.Genre))
      R::Lever(R::CodeRenommage, ANomFichierRelatif);
  }
  t.Terminer();
  GarderCopie(ANumeroFichierExterne, LCopie.get());
}

// With AFichierPhysiqueSeulement only the content on the disk changes: no rollback copy, and the
// row keeps its size and checksum. RollBack uses this form.
void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne,
                                             const TFluxSerialisable*& AStream,
                                             bool AFichierPhysiqueSeulement) {
  TypeFichierExterne r;
  if (!FTable->Lire(ANumeroFichierExterne, r)) LeverArticleInexistant();
  const std::string LChemin = CheminFichier(r.Genre, r.CheminRelatif);
  const TFluxSerialisable& LFlux = FluxRequis(AStream);
  AvantEcritureFichier(r.CheminRelatif, AStream);
  // The copy is kept before the file is replaced, so that no moment
  // exists at which the old content is nowhere.
  if (!AFichierPhysiqueSeulement)
    GarderCopie(ANumeroFichierExterne, PrendreCopie(ANumeroFichierExterne).get());
  CreerDossierDuFichier(LChemin);
  EcrireFichier(LChemin, LFlux.Octets());
  if (AFichierPhysiqueSeulement) return;
  CalculerTailleEtEmpreinte(LFlux, r.Taille, r.Checksum);
  FTable->Modifier(ANumeroFichierExterne, r);
}

// Brings the row's size and checksum in line with AStream without writing the file. A null stream
// raises the same result as a missing row; there is no false return.
bool TServiceFichierExterne::ModifierEnregistrement(uint32_t ANumeroFichierExterne,
                                                    const TFluxSerialisable*& AStream) {
  TypeFichierExterne r;
  if (!AStream || !FTable->Lire(ANumeroFichierExterne, r)) LeverArticleInexistant();
  CalculerTailleEtEmpreinte(*AStream, r.Taille, r.Checksum);
  FTable->Modifier(ANumeroFichierExterne, r);
  return true;
}

bool TServiceFichierExterne::RenommerFichierPhysique(const UString& AAncienFichierRelatif,
                                                     const UString& ANouveauFichierRelatif,
                                                     uint32_t AGenre) {
  const std::string LAncien = CheminFichier(AGenre, AAncienFichierRelatif);
  const std::string LNouveau = CheminFichier(AGenre, ANouveauFichierRelatif);
  // False when the old name is not a regular file or the new folder cannot be made. Rows are left
  // to the caller, and the old folder stays even if it is now empty.
  if (!EstFichier(LAncien) || !CreerDossiers(DossierParent(LNouveau))) return false;
  return DeplacerFichier(LAncien, LNouveau);
}

// Size 0 with an empty checksum marks a row whose file is missing. A row that no longer exists is
// ignored.
void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) {
  TypeFichierExterne r;
  if (!FTable->Lire(ANumeroFichierExterne, r)) return;
  r.Taille = 0;
  r.Checksum.clear();
  FTable->Modifier(ANumeroFichierExterne, r);
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumeroFichierExterne,
                                              bool AAccepteFichierPhysiqueAbsent) {
  TypeFichierExterne r;
  if (!FTable->Lire(ANumeroFichierExterne, r)) LeverArticleInexistant();
  const std::string LChemin = CheminFichier(r.Genre, r.CheminRelatif);
  TTransactionService t(*this);
  const bool LExiste = EstFichier(LChemin);
  // True only when the file is missing and the caller allows it: then just the row is deleted. A
  // missing file that is not allowed raises CodeSuppression, and a present file must be set aside
  // successfully before the row goes.
  const bool LAbsenceAcceptee = AAccepteFichierPhysiqueAbsent && !LExiste;
  if (!LAbsenceAcceptee)
    GarderCopie(ANumeroFichierExterne, PrendreCopie(ANumeroFichierExterne).get());
  if (!LAbsenceAcceptee && !(LExiste && SupprimerFichierDisque(LChemin)))
    R::Lever(R::CodeSuppression, r.CheminRelatif);
  // The row goes inside the transaction: a failure rolls both back.
  FTable->Supprimer(ANumeroFichierExterne);
  t.Terminer();
}

// The row stays. False covers a missing row, a missing file and a failed deletion alike.
bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) {
  TypeFichierExterne r;
  if (!FTable->Lire(ANumeroFichierExterne, r)) return false;
  const std::string LChemin = CheminFichier(r.Genre, r.CheminRelatif);
  return EstFichier(LChemin) && SupprimerFichierDisque(LChemin);
}

// The counterpart: the row goes and the file stays on the disk.
void TServiceFichierExterne::SupprimerArticle(uint32_t ANumeroFichierExterne) {
  if (!FTable->ArticleExiste(ANumeroFichierExterne)) LeverArticleInexistant();
  FTable->Supprimer(ANumeroFichierExterne);
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  TAssociationCardinalObjet* LGenres = FTable->GetInfosGenres();
  if (!LGenres) return;
  // The genres are gathered first, so no cleaning runs while the association is being walked. Both
  // options are required; either one alone leaves the genre's folder untouched.
  std::vector<TInfosGenreFichierExterne*> LATraiter;
  uint32_t LGenre = 0;
  TObjetInterfacable* LValeur = nullptr;
  for (bool b = LGenres->PremiereAssociation(LGenre, LValeur); b;
       b = LGenres->AssociationSuivante(LGenre, LValeur)) {
    auto* i = dynamic_cast<TInfosGenreFichierExterne*>(LValeur);
    if (i && i->Options().Contient(OGFEX_ASynchroniser) &&
        i->Options().Contient(OGFEX_SuppressionFichiersObsoletes))
      LATraiter.push_back(i);
  }
  for (TInfosGenreFichierExterne* i : LATraiter) {
    const UString LRacine = i->RepertoireRacine();
    if (LRacine.empty()) continue;
    std::vector<std::string> LExacts;
    std::vector<UString> LCasses;
    TypeListeCardinal LRangees;
    // A genre without rows leaves both lists empty, and every regular file found under its root
    // then counts as obsolete.
    FTable->GetFichiersDuGenre(i->Genre(), LRangees);
    for (int32_t k = 0; k < LRangees.Count(); ++k) {
      const UString LNom = ObliquesFichierExterne(FTable->Article(LRangees[k]).CheminRelatif);
      // Names are brought to the form the walk builds, UTF-8 with "/". The second list, in
      // capitals, recognises names that differ only by case.
      LExacts.push_back(VersUtf8(LNom));
      LCasses.push_back(MajusculesLocale(LNom));
    }
    // NettoyerDossier uses binary searches, which need both lists sorted.
    std::sort(LExacts.begin(), LExacts.end());
    std::sort(LCasses.begin(), LCasses.end());
    NettoyerDossier(TPath::VersNatif(LRacine), {}, LExacts, LCasses);
  }
}

// With a row "Docs/A.pdf", the file "Docs/A.pdf" is kept, "docs/a.pdf" is kept with a trace in the
// journal, and "docs/b.pdf" is deleted. ARelatif is empty at the root and grows with each level; a
// folder that cannot be listed is passed over.
void TServiceFichierExterne::NettoyerDossier(const std::string& ADossier,
                                             const std::string& ARelatif,
                                             const std::vector<std::string>& AExacts,
                                             const std::vector<UString>& ACasses) {
  std::vector<TEntreeDossier> LEntrees;
  if (!ListerEntrees(ADossier, LEntrees)) return;
  for (const TEntreeDossier& e : LEntrees) {
    const std::string LChemin = ADossier + "/" + e.Nom;
    const std::string LRelatif = ARelatif.empty() ? e.Nom : ARelatif + "/" + e.Nom;
    struct stat s {};
    // Links are never followed, and never deleted: what they name is not ours.
    if (SystemeFichiers().EtatLien(LChemin, &s) != 0 || S_ISLNK(s.st_mode)) continue;
    if (S_ISDIR(s.st_mode)) {
      NettoyerDossier(LChemin, LRelatif, AExacts, ACasses);
      SystemeFichiers().SupprimerDossier(LChemin);  // fails while it holds anything
      continue;
    }
    // Sockets, pipes and devices are left in place as well as the files that a row names exactly.
    if (!S_ISREG(s.st_mode) || std::binary_search(AExacts.begin(), AExacts.end(), LRelatif))
      continue;
    const UString LNom = DepuisUtf8(LRelatif);
    if (std::binary_search(ACasses.begin(), ACasses.end(), MajusculesLocale(LNom))) {
      // A row names it in another case (bases written on Windows): a live
      // document, kept.
      if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
        j->AjouterEvenement(u"TRACE", 2, Format(KCasseDifferente, {LNom}));
      continue;
    }
    TFichierReseau::SupprimerFichier(DepuisUtf8(LChemin));
  }
}

// Empties the folder of every entry except subfolders, whatever its name. Afterwards GarderCopie
// can keep a new first copy for each row.
void TServiceFichierExterne::SupprimerRollBackInformations() {
  const std::string LDossier = RepertoireRollBack();
  std::vector<TEntreeDossier> LEntrees;
  if (LDossier.empty() || !ListerEntrees(LDossier, LEntrees)) return;
  for (const TEntreeDossier& e : LEntrees) {
    struct stat s {};
    const std::string LChemin = LDossier + "/" + e.Nom;
    if (SystemeFichiers().EtatLien(LChemin, &s) == 0 && !S_ISDIR(s.st_mode))
      SystemeFichiers().Supprimer(LChemin);
  }
}

void TServiceFichierExterne::RollBack() {
  const std::string LDossier = RepertoireRollBack();
  std::vector<TEntreeDossier> LEntrees;
  if (LDossier.empty() || !ListerEntrees(LDossier, LEntrees)) return;
  for (const TEntreeDossier& e : LEntrees) {
    uint32_t n = 0;
    // Entries not named by a row number are ignored, as are copies whose row no longer exists:
    // only content is restored here, not rows.
    if (!NumeroDeCopie(e.Nom, n) || !FTable->ArticleExiste(n)) continue;
    try {
      const std::string LCopie = LDossier + "/" + e.Nom;
      if (!EstFichier(LCopie)) continue;
      std::string LContenu;
      if (!LireFichierEntier(LCopie, LContenu)) continue;
      TFluxSerialisable LFlux;
      LFlux.Octets().assign(LContenu.begin(), LContenu.end());
      // The parameter is a reference to a pointer to const, so it needs a named variable of
      // exactly that type.
      const TFluxSerialisable* p = &LFlux;
      // The physical form avoids keeping a new copy in the very folder being walked.
      ModifierFichier(n, p, true);
    } catch (const Exception&) {
      // The next copy is treated.
    }
  }
  SupprimerRollBackInformations();
}

void TServiceFichierExterne::GetStreamFichier(uint32_t ANumeroFichierExterne,
                                              TFluxSerialisable*& AStream) {
  // Set first so that the caller holds null, not an old pointer, if the load raises. On success
  // release hands the stream over to the caller, who must free it.
  AStream = nullptr;
  AStream = FTable->ChargerFichier(ANumeroFichierExterne).release();
}

// --- TServiceFichierExterneServeur.

TServiceFichierExterneServeur::TServiceFichierExterneServeur(
    TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TXiFichierExterne* ATable)
    : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable) {}

// The serialiser and the special authorisations are set on the description before the proxy built
// on it is registered.
void TServiceFichierExterneServeur::DeclarerProxies() {
  IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceFichierExterneServeur>();
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"GetStreamFichierServeur",
                                     u"ANumeroFichierExterne", FTable);
  MethodeDeclaree(LInfo.get(), u"GetStreamFichierServeur").FAutorisationsSpeciales =
      KAutorisationsGetStreamFichierServeur;
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
}

void TServiceFichierExterneServeur::GetStreamFichierServeur(uint32_t ANumeroFichierExterne,
                                                            TFluxSerialisable*& AStream) {
  AStream = nullptr;
  AStream = FTable->ChargerFichier(ANumeroFichierExterne).release();
}

// Without a list or a table no service is created. ABase and AControle may be null: the code then
// works without transaction records, or without asking whether modifications are followed.
void CreerServicesFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                 TXiFichierExterne* ATable, IControleBase* AControle) {
  if (!AListe || !ATable) return;
  Nouveau<TServiceFichierExterne>(AListe, ABase, ATable, AControle);
  Nouveau<TServiceFichierExterneServeur>(AListe, ABase, ATable);
}

}  // namespace tessaron
