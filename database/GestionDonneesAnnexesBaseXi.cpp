/*
 * Marks outgoing calls with the state of the caller's base and brackets each incoming call in a
 * transaction. OuvrirDonneesAnnexes hands that transaction back as an opaque context, which
 * FermerDonneesAnnexes must receive to end it. Both sides work on the one base pointer, which
 * Deserialiser binds again in a copy.
 */
#include "database/GestionDonneesAnnexesBaseXi.h"

#include <algorithm>
#include <cstring>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DonneesAnnexesInconnues,
                  u"Le serveur a reçu des données dans un format inconnu");
TS_RESOURCESTRING(RS_DonneesAnnexesSansBase, u"Aucune base pour la transaction de l'appel");

namespace {

// Leaves out the literal's terminating null: 11 - 1 = 10 bytes.
constexpr size_t KTailleSimulation = sizeof(KDonneesAnnexesSimulation) - 1;

bool EstSimulation(const TypeOctets& ADonnees) {
  // The size is tested first, so memcmp stays within ADonnees and a longer text beginning with the
  // marker does not match.
  return ADonnees.size() == KTailleSimulation &&
         std::memcmp(ADonnees.data(), KDonneesAnnexesSimulation, KTailleSimulation) == 0;
}

}  // namespace

void TGestionDonneesAnnexesBaseXi::ProduireDonneesAnnexes(TypeOctets& ADonnees) {
  ADonnees.clear();
  if (FBase && FBase->TransactionEnCours())
    ADonnees.assign(KDonneesAnnexesSimulation, KDonneesAnnexesSimulation + KTailleSimulation);
}

void TGestionDonneesAnnexesBaseXi::OuvrirDonneesAnnexes(const TypeOctets& ADonnees,
                                                        IPtr<IInterface>& AContexte) {
  // Cleared before anything can raise, so a refused call leaves no earlier transaction in the
  // caller's context.
  AContexte = nullptr;
  int32_t LGenre = 0;
  if (EstSimulation(ADonnees))
    LGenre = 1;
  else if (!ADonnees.empty())
    throw Exception(Charger(RS_DonneesAnnexesInconnues));
  if (!FBase) throw EInvalidOperation(Charger(RS_DonneesAnnexesSansBase));
  AContexte = FBase->DebuterTransaction(LGenre);
}

void TGestionDonneesAnnexesBaseXi::FermerDonneesAnnexes(const IPtr<IInterface>& AContexte,
                                                        bool ASucces) {
  IPtr<ITransactionBase> t = Supports<ITransactionBase>(AContexte);
  // A null context, or one that is no transaction, leaves nothing to end.
  if (!t) return;
  if (ASucces && !t->EnSimulation())
    t->Commit();
  else
    t->Rollback();
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(IFormatter* AFormatter,
                                                TCustomFormatSerialisation*) {
  FBase = nullptr;
  if (auto LContexte = Supports<IContexteSerialisation>(AFormatter->GetContexte())) {
    try {
      // An object of another class also gives null, through the cast.
      FBase = dynamic_cast<TBaseXi*>(LContexte->GetObjet(u"BaseXi"));
    } catch (const EListError&) {
      // A context without a base: the copy marks no call.
    }
  }
}

TS_DECLARER_CLASSE_SERIALISABLE(TGestionDonneesAnnexesBaseXi);

}  // namespace tessaron
