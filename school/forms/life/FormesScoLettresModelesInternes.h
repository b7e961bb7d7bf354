// What the units of the letter, template and orientation-model forms share:
// the creators of their initial records and the conversion of Integers and
// Cardinals to enumerations and sets.
#pragma once

#include <cstdint>

#include "database/XiCS.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TablesScoCourriers.h"

namespace tessaron {

class TBaseXi;
class TNetXi;

IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireLettreType(TBaseXi* ABaseXi);
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireLieuDossier(TBaseXi* ABaseXi);
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireMedia(TBaseXi* ABaseXi);
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireModeleOrientation(TBaseXi* ABaseXi);

// The file name of a template labelled ALibelle for ADestinataire: the
// product's prefix ("KIV_", "MALV_" or none), the word of the kind and "_",
// the label trimmed of characters up to 32, ".COU". The label part is made
// one name inside its folder ("/", "\\", ":" and control characters become
// "_"; "." and ".." become "_"): ordinary labels are kept as they are.
UString NomFichierModeleLettre(TypeProduitCorvalis AProduit, TypeGenreIndividu ADestinataire,
                               const UString& ALibelle);
// The product of the running application, for the letter-template creator.
TypeProduitCorvalis& ProduitApplicationLettresTypes();

namespace lettres_modeles {

// AValeur as an ordinal below ANombre; otherwise the read error
// "<AChamp> : valeur hors limites <AValeur>" and false.
bool EnumerationDepuisEntier(TNetXi& AForme, const char16_t* AChamp, int64_t AValeur,
                             size_t ANombre, IPtr<IErreur>& AErreur, uint8_t& AResultat);
// The visibility set as a Cardinal (bit n = value n), and back (other bits ignored).
uint32_t OptionsVisibiliteEnCardinal(const TypeOptionsVisibiliteMessage& AOptions);
TypeOptionsVisibiliteMessage OptionsVisibiliteDepuisCardinal(uint32_t AValeur);

}  // namespace lettres_modeles

}  // namespace tessaron
