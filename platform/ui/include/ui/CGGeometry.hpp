#pragma once

// Everything of the geometry in one include.
#include "ui/CACornerMask.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/CGVector.hpp"
#include "ui/NSDirectionalEdgeInsets.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIRectCorner.hpp"
