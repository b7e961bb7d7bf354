// The services of the files kept beside a school base (documents, photos,
// letters), one row of the external-files table per file.
//
// TServiceFichierExterne keeps files and rows together for the other
// services of the server: it creates, renames, rewrites and deletes a file
// with its row, keeps a copy of every file it overwrites or deletes in the
// rollback folder (named by the row's decimal number) so that a rolled-back
// base can put the files back, cleans obsolete files out of the kinds'
// folders and reads a file back with its integrity check.
// TServiceFichierExterneServeur is the read that clients call remotely.
// The server's base instanciators create both on the base's proxy list.
//
// Every name, from a caller or a row, is joined to its kind's root with the
// checked join: a name that is absolute, rooted, has "..", or leaves the
// root through a link raises kind 1 with the name as detail, nothing
// touched. A file is never written in place: a temporary file beside it is
// written, synced and renamed over it, the folder synced; files are created
// 0600, folders 0700. A file that another open of the system holds gives
// kind 3. Inside a base transaction every file written, renamed or deleted
// joins it: a rollback of the transaction puts the folder back as it was
// (the contents replaced or deleted are kept aside, beside the file, until
// the outermost commit deletes them). Main thread only, like the base.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneDocuments.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneServeur.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TInfosRollbackFichiersExternes;
class TXiFichierExterne;
struct IControleBase;

// The special authorisations of GetStreamFichierServeur.
inline constexpr uint32_t KAutorisationsGetStreamFichierServeur = 8;
// The longest full path a file may have, in UTF-16 code units.
inline constexpr size_t KLongueurMaxCheminFichierExterne = 259;

class TServiceFichierExterne : public TServiceBaseTransactionnel,
                               public virtual IServiceFichierExterne,
                               public virtual IServiceFichierExterneDocuments {
 public:
  TS_CLASSE(TServiceFichierExterne, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceFichierExterne, IServiceFichierExterneDocuments)
  // Nothing is owned. AControle: the stored base's control (nil: rollback
  // copies are always taken); copies are taken while its first flag is off.
  TServiceFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                         TXiFichierExterne* ATable, IControleBase* AControle);

  // The row first, inside a base transaction, then the file; the
  // transaction is rolled back when either fails. Raises the plain
  // exception "Le nom de fichier est trop long. Veuillez le renommer." for
  // a full path of 260 code units or more, kind 7 when the folder cannot be
  // made.
  void CreerFichier(const UString& ANomFichierRelatif, uint32_t AGenre,
                    const TFluxSerialisable*& AStream, uint32_t& ANumeroCree) override;
  void CreerEnregistrement(const UString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                           const UString& ACheckSum, uint32_t& ANumeroCree) override;
  // ANumeroCree is left as it is when the file is not on disk.
  void CreerEnregistrementFichier(const UString& ANomFichierRelatif, uint32_t AGenre,
                                  const TFluxSerialisable*& AStream,
                                  uint32_t& ANumeroCree) override;
  // With ARenommageFichierPhysique the file moves too (kind 8 when it
  // cannot), inside the row's transaction.
  void ModifierNomFichier(uint32_t ANumeroFichierExterne, const UString& ANomFichierRelatif,
                          bool ARenommageFichierPhysique) override;
  // No base transaction: the file, then (unless AFichierPhysiqueSeulement)
  // the row's size and digest.
  void ModifierFichier(uint32_t ANumeroFichierExterne, const TFluxSerialisable*& AStream,
                       bool AFichierPhysiqueSeulement) override;
  bool ModifierEnregistrement(uint32_t ANumeroFichierExterne,
                              const TFluxSerialisable*& AStream) override;
  bool RenommerFichierPhysique(const UString& AAncienFichierRelatif,
                               const UString& ANouveauFichierRelatif, uint32_t AGenre) override;
  void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) override;
  // The file and the row inside one transaction; kind 9 (row kept) when the
  // file cannot be deleted, or is missing without AAccepteFichierPhysiqueAbsent.
  void SupprimerFichier(uint32_t ANumeroFichierExterne,
                        bool AAccepteFichierPhysiqueAbsent) override;
  bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
  void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
  // For the kinds that are synchronised and cleaned: every file under the
  // kind's root that no row names is deleted, then the folders left without
  // files. Links are neither followed nor deleted. A file whose name differs
  // from a row's only by letter case is kept and journalled.
  void SupprimerFichiersObsoletes() override;
  void SupprimerRollBackInformations() override;
  // Each copy named by a decimal 32-bit row number puts its file back (the
  // row as it is); a failing copy is skipped; then the copies are deleted.
  void RollBack() override;
  void GetStreamFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override;
  void SynchroniserAvecFichierPhysique() override {}

  TXiFichierExterne* Table() const { return FTable; }

 protected:
  ~TServiceFichierExterne() override = default;
  // Local proxies of both interfaces: callable inside the server only.
  void DeclarerProxies() override;
  // Called before a file is created or rewritten; nothing here.
  virtual void AvantEcritureFichier(const UString& ANomFichierRelatif,
                                    const TFluxSerialisable* AStream);

 private:
  // The file operations of the current transaction level; none outside transactions.
  TInfosRollbackFichiersExternes* OperationsDeLaTransaction();
  // The file written whole, moved, deleted (false when it cannot be), each
  // joining the current transaction.
  void EcrireFichier(const std::string& AChemin, const std::vector<uint8_t>& AOctets);
  bool DeplacerFichier(const std::string& AAncien, const std::string& ANouveau);
  bool SupprimerFichierDisque(const std::string& AChemin);
  // The checked native path of ANom under the root of AGenre (kind 1).
  std::string CheminFichier(uint32_t AGenre, const UString& ANom);
  // Raises the too-long-name exception.
  void ControlerLongueur(uint32_t AGenre, const UString& ANom);
  // The current content of the row's file when a copy is to be taken.
  std::unique_ptr<TFluxSerialisable> PrendreCopie(uint32_t ANumero);
  // Keeps ACopie as the row's rollback copy unless one is there already;
  // never raises.
  void GarderCopie(uint32_t ANumero, const TFluxSerialisable* ACopie);
  std::string RepertoireRollBack();
  void NettoyerDossier(const std::string& ADossier, const std::string& ARelatif,
                       const std::vector<std::string>& AExacts,
                       const std::vector<UString>& ACasses);

  TXiFichierExterne* FTable;
  IControleBase* FControle;
};

class TServiceFichierExterneServeur : public TServiceBaseTransactionnel,
                                      public virtual IServiceFichierExterneServeur {
 public:
  TS_CLASSE(TServiceFichierExterneServeur, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceFichierExterneServeur)
  // Nothing is owned.
  TServiceFichierExterneServeur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                TXiFichierExterne* ATable);

  // The checked read of the row's file; owned by the caller.
  void GetStreamFichierServeur(uint32_t ANumeroFichierExterne,
                               TFluxSerialisable*& AStream) override;

 protected:
  ~TServiceFichierExterneServeur() override = default;
  // The remote proxy: the number travels as the row's Ident; the method
  // carries the special authorisations 8.
  void DeclarerProxies() override;

 private:
  TXiFichierExterne* FTable;
};

// Both services of ABase (its external-files table) on AListe.
void CreerServicesFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                 TXiFichierExterne* ATable, IControleBase* AControle);

}  // namespace tessaron
