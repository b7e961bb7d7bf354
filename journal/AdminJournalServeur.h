// The administration journal: what administrators and the server did to the
// bases and settings, in the XML file "JournauxAdmin/JournalAdmin.xml" of the
// data folder, read back page by page by the console and the administration
// service. The current file holds at most 1000 events; at the 1000th the
// oldest move to a numbered archive ("JournalAdmin_%d.xml", the first free
// number of 1..10,000) that the current file lists, newest first. Every start
// of the server records "Redémarrage du serveur".
//
// Each save writes the whole file beside, synchronises it and renames it over
// the old one, so that a crash leaves either version whole. A current file
// that cannot be read is kept aside (".endommage") and a new journal starts.
// Adding and querying never raise. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {

class TAdminServeurJournalEvenement : public TObjetInterfacable,
                                      public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TAdminServeurJournalEvenement, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  // The server's: ARepertoireDonnees (ending with "/") + "JournauxAdmin/",
  // recording "Redémarrage du serveur".
  explicit TAdminServeurJournalEvenement(const UString& ARepertoireDonnees);
  // The general form: ARepertoire + ASousRepertoire is the folder, AFichier
  // the current file's name, AModeleChaine the archives' ("…%d…"); an empty
  // ARedemarrage records nothing at creation.
  TAdminServeurJournalEvenement(const UString& ARepertoire, const UString& AFichier,
                                const UString& AModeleChaine, const UString& ASousRepertoire,
                                const UString& ARedemarrage);
  ~TAdminServeurJournalEvenement() override;

  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override;
  // The message is the object's (IResultat); its XML form (when it has one)
  // goes into the event.
  void AjouterEvenementObjet(const UString& ACategorie, int32_t AStatut,
                             const IPtr<IInterface>& AObjet) override;
  // Journal 0 is the current one, k >= 1 the k-th archive listed (1 the
  // newest). Empty when there is no such journal.
  UString GetJournalXML(const std::vector<UString>& ACategories, int32_t AIndiceJournal) override;
  UString GetJournal(const std::vector<UString>& ACategories, int32_t AIndiceJournal) override;
  UString MarquerTexte(const UString& ATexte) override { return u"<*" + ATexte + u"*>"; }

  const UString& Repertoire() const { return FRepertoire; }
  const UString& Fichier() const { return FFichier; }
  // The failures (status 2) added since creation, kept or not.
  uint64_t EchecsAjoutes() const { return FEchecsAjoutes; }

 private:
  struct TDonnees;
  void ChargerJournal();
  void Ajouter(const UString& ACategorie, int32_t AStatut, const UString& AMessage,
               IInterface* AObjet);
  void CompterEtTourner();
  bool Enregistrer();
  bool ArchiveExiste(const std::vector<UString>& AArchives, size_t ARang) const;

  UString FRepertoire;
  UString FFichier;
  UString FModeleChaine;
  std::unique_ptr<TDonnees> FDonnees;
  uint64_t FEchecsAjoutes = 0;
};

// Routes the server's simple messages into the administration journal:
// ("TRACE", 0, title + "-" + message), answering 1.
class TGestionMessageJournalAdmin : public TObjetInterfacable,
                                    public virtual IGestionMessageSimple {
 public:
  TS_CLASSE(TGestionMessageJournalAdmin, TObjetInterfacable)
  TS_INTERFACES(IGestionMessageSimple)
  TGestionMessageJournalAdmin(IPtr<IAdminJournalEvenement> AJournal, bool AInteractif);
  int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage, const UString& ATitre,
                                int32_t AGenre, uint16_t ABoutons, void* AControle, bool AElargir,
                                bool ALibererApresUsage) override;
  int32_t AfficherMessageTemporise(const UString& AMessage, const UString& ATitre, int32_t ANombre1,
                                   int32_t ANombre2, int32_t ANombre3, int32_t ANombre4) override;
  bool EstInteractif() override { return FInteractif; }

 private:
  IPtr<IAdminJournalEvenement> FJournal;
  bool FInteractif;
};

}  // namespace tessaron
