/*
 * Creates partitions in the base's partition table, either from a complete record or from the
 * table's defaults with four fields replaced, and hands back the new number. The proxy declaration
 * tells the remote side which arguments are article numbers, and of which table, so that they are
 * serialised as such. No transaction is opened here: the insertions belong to the caller's.
 */
#include "school/base/ImplServiceSco_Partition.h"

#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Partition.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TServicePartition::TServicePartition(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                     TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase) {}

void TServicePartition::DeclarerProxies() {
  TBaseXiSco* B = FBaseXiSco;
  RecenserProxy(CreerProxyServiceAssociation(IServicePartition::IID, [B](IInfoServiceInvocable* i) {
    // The lambda holds a copy of the base pointer, not the service. Operation and argument names
    // are given as text, so they must follow any renaming in the interface.
    TXiClientServeur_* t = B->XiPartition();
    DeclarerSerialisateurArticle(i, u"CreerSurModele", u"APartition", t);
    for (const char16_t* m : {u"CreerSurModele", u"Creer", u"CreerDedoublement"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCree", t);
    for (const char16_t* m : {u"ModifierNom", u"ModifierCouleurParties", u"ModifierGenerationAutomatique",
                              u"ModifierGAEV", u"Supprimer"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPartition", t);
    DeclarerSerialisateurNumeroArticle(i, u"SupprimerTableau", u"ATableauPartitions.Elements", t);
    for (const char16_t* m : {u"Creer", u"CreerDedoublement", u"MettreAJourCouleurDeClasse"})
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroClasse", B->XiClasse());
    DeclarerSerialisateurNumeroArticle(i, u"CreerDedoublementTableau", u"ATableauClasses.Elements", B->XiClasse());
  }));
}

void TServicePartition::CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) {
  // Cleared first, so a caller that catches a refused insertion finds 0 rather than an old number.
  ANumeroCree = 0;
  ANumeroCree = FBaseXiSco->XiPartition()->CreerArticle(APartition);
}

void TServicePartition::Creer(const UString& ANom, uint32_t ANumeroClasse,
                              const TypeGenreGenerationAutomatiquePartie& AGenerationAutomatique, bool AGAEV,
                              uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TXiPartition* t = FBaseXiSco->XiPartition();
  TypePartition p;
  // The defaults fill the record and so must come before the four assignments, which they would
  // otherwise overwrite.
  t->ValeursParDefaut(p);
  p.Nom = ANom;
  p.NumeroClasse = ANumeroClasse;
  p.GenerationAutomatique = AGenerationAutomatique;
  p.Gaev = AGAEV;
  ANumeroCree = t->CreerArticle(p);
}

}  // namespace tessaron
