// The server's side of an external-files transaction.
#include "school/files/FichiersExternesServeur.h"

#include "database/FichierReseau.h"
#include "database/FichiersBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ErrFichierExterneGenreSansDossier,
                  u"ERR: Fichier externe ignoré : le genre %d n'a pas de dossier");
TS_RESOURCESTRING(RS_ErrFichierExterneCheminRefuse,
                  u"ERR: Fichier externe refusé : son chemin sort du dossier du genre %d");
TS_RESOURCESTRING(RS_ErrFichierExterneCreation, u"ERR: Fichier externe du genre %d non créé : %s");
TS_RESOURCESTRING(RS_ErrFichierExterneSuppression,
                  u"ERR: Fichier externe du genre %d non supprimé");
// The count is that of the entries done before the interruption, which stay done.
TS_RESOURCESTRING(RS_ErrTransactionFichiersExternes,
                  u"ERR: Transaction des fichiers externes interrompue après %d fichier(s) : %s");
// These reasons fill the %s of the messages above. The first two are raised as EReadError and end
// the transaction; the last two mark a single creation as failed, and the entries after it are
// still handled.
TS_RESOURCESTRING(RS_TransactionCompteInvalide, u"nombre d'entrées invalide");
TS_RESOURCESTRING(RS_TransactionTailleInvalide, u"taille de contenu invalide");
TS_RESOURCESTRING(RS_CreationDossiersImpossible, u"création des dossiers impossible");
TS_RESOURCESTRING(RS_EcritureFichierImpossible, u"écriture du fichier impossible");

namespace {

// When no journal is registered the message is dropped, so journalling does not change the outcome
// of an entry.
void JournaliserFichierExterne(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"TRACE", 2, AMessage);
}

// A read that the formatter reported as failed (non-strict mode).
void LectureTransactionOuEchec(int32_t ALu) {
  // The formatter answers -1 instead of raising. Turning that into an exception stops Commit at
  // the first incomplete value, before a stale kind or path could be applied.
  if (ALu == -1) throw EReadError(Charger(RS_ErreurLectureFlux));
}

int32_t LireCompteTransaction(IFormatter* AFormateur) {
  int32_t n = 0;
  LectureTransactionOuEchec(AFormateur->LireLongInt(n));
  if (n < 0) throw EReadError(Charger(RS_TransactionCompteInvalide));
  return n;
}

// The kind and the relative path of an entry.
void LireEnteteEntree(IFormatter* AFormateur, uint32_t& AGenre, UString& AChemin) {
  LectureTransactionOuEchec(AFormateur->LireLongWord(AGenre));
  LectureTransactionOuEchec(AFormateur->LireString(AChemin));
}

// An Int32 size and that many bytes of AFlux into AContenu, the size checked
// against what remains and the maximum before anything is allocated.
void LireContenuTransaction(TStream& AFlux, TMemoryStream& AContenu) {
  // The size is read straight from the stream, not through the formatter. This relies on the
  // formatter having left the stream just after the path it read last.
  uint8_t b[4];
  AFlux.ReadBuffer(b, 4);
  // Builds the value from its lowest byte up, whatever the byte order of the machine: 10 27 00 00
  // in hexadecimal gives 10000. A top byte of 80 or more gives a negative size, which the next
  // test rejects.
  const int32_t LTaille =
      static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  if (LTaille < 0 || LTaille > AFlux.Restant() || LTaille > KTailleMaxFichierExterneTransaction)
    throw EReadError(Charger(RS_TransactionTailleInvalide));
  AContenu.Clear();
  // A size of 0 skips the copy and leaves the cleared stream, so the entry creates an empty file.
  if (LTaille > 0) AContenu.CopyFrom(AFlux, LTaille);
  AContenu.SetPosition(0);
}

}  // namespace

UString TGestionTransactionnelFichierExterne::CheminFichierGenre(const UString& ANomFichierRelatif,
                                                                 uint32_t AGenre) {
  // A missing table is handled like a kind without a folder: the empty result tells the caller to
  // skip the entry.
  const UString LDossier =
      FTableFichierExterne ? FTableFichierExterne->GetRepertoireRacineGenre(AGenre) : UString();
  if (LDossier.empty()) {
    JournaliserFichierExterne(Format(RS_ErrFichierExterneGenreSansDossier, {AGenre}));
    return {};
  }
  try {
    // Each failure is journalled here and becomes an empty path, so the callers answer false
    // without journalling it again.
    return TPath::CheminVerifie(LDossier, ANomFichierRelatif);
  } catch (const std::exception&) {
    // ECheminRefuse, or a failure to resolve a link on the way.
    JournaliserFichierExterne(Format(RS_ErrFichierExterneCheminRefuse, {AGenre}));
    return {};
  }
}

bool TGestionTransactionnelFichierExterne::CreerFichierPhysique(const UString& ANomFichierRelatif,
                                                                uint32_t AGenre,
                                                                TMemoryStream& AFlux) {
  // The exceptions stop here so that one file that cannot be written costs only its own entry:
  // Commit goes on with the next creation.
  try {
    const UString LChemin = CheminFichierGenre(ANomFichierRelatif, AGenre);
    if (LChemin.empty()) return false;
    // The folders must exist before the write, since the content first goes to a temporary file
    // beside the target.
    if (!TDirectory::CreateDirectory(TPath::ExtractFilePath(LChemin))) {
      JournaliserFichierExterne(
          Format(RS_ErrFichierExterneCreation, {AGenre, Charger(RS_CreationDossiersImpossible)}));
      return false;
    }
    // Passes the whole buffer with its size, so the stream's current position does not matter.
    TNetBaseFichiers::RemplacerContenuFichier(LChemin, AFlux.Octets().data(), AFlux.GetSize());
    return true;
  } catch (const std::exception&) {
    // The message of a file operation names the file, which may name a
    // person: the journal keeps the kind only.
    JournaliserFichierExterne(
        Format(RS_ErrFichierExterneCreation, {AGenre, Charger(RS_EcritureFichierImpossible)}));
    return false;
  }
}

bool TGestionTransactionnelFichierExterneServeur::SupprimerFichier(
    const UString& ANomFichierRelatif, uint32_t AGenre) {
  const UString LChemin = CheminFichierGenre(ANomFichierRelatif, AGenre);
  // A file already absent is not counted and not journalled, as there was nothing to delete.
  if (LChemin.empty() || !TFile::Exists(LChemin)) return false;
  TFichierReseau::SupprimerFichier(LChemin);
  // Success is judged by looking for the file again, not by a result of the deletion.
  if (!TFile::Exists(LChemin)) return true;
  JournaliserFichierExterne(Format(RS_ErrFichierExterneSuppression, {AGenre}));
  return false;
}

int32_t TGestionTransactionnelFichierExterneServeur::Commit(TStream& AFlux) {
  // Declared outside the try block so that the count survives an exception and can still be
  // returned.
  int32_t LFaits = 0;
  try {
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
    uint32_t LGenre = 0;
    UString LChemin;
    // Counts are not trusted: each entry is read before it is applied, and
    // the first one missing ends the work.
    const int32_t LSuppressions = LireCompteTransaction(LFormateur.get());
    // Deletions come before creations, in the order of the stream, so a path named in both ends up
    // holding the new content. With two deletions, one of an absent file, and one successful
    // creation, the answer is 2.
    for (int32_t i = 0; i < LSuppressions; ++i) {
      LireEnteteEntree(LFormateur.get(), LGenre, LChemin);
      if (SupprimerFichier(LChemin, LGenre)) ++LFaits;
    }
    const int32_t LCreations = LireCompteTransaction(LFormateur.get());
    TMemoryStream LContenu;
    for (int32_t i = 0; i < LCreations; ++i) {
      LireEnteteEntree(LFormateur.get(), LGenre, LChemin);
      // The content is consumed even when the entry is then refused; otherwise the next entry
      // would be read from the middle of this one's bytes. The same buffer serves each creation
      // and is cleared on each read.
      LireContenuTransaction(AFlux, LContenu);
      if (CreerFichierPhysique(LChemin, LGenre, LContenu)) ++LFaits;
    }
  } catch (const std::exception& e) {
    JournaliserFichierExterne(Format(RS_ErrTransactionFichiersExternes, {LFaits, MessageDe(e)}));
  }
  return LFaits;
}

}  // namespace tessaron
